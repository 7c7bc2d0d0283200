#pragma once

#include "accounts/signin/states/sign_in_state.h"

/// Has the server mail a reset code.
class State2LoginForgetPassword : public SignInState {
  Q_OBJECT
  FIELD(InputField*, emailInput)
  FIELD(Button*, submitBtn)

 public:
  Q_INVOKABLE void OnInputValueChanged(const QString& text);
  Q_INVOKABLE void OnSubmitClick() { Run(RequestCode(emailInput->Text())); }
  Q_INVOKABLE void OnCloseClick() { stateMachine->SetState(AuthorizationState::Login); }

 private:
  void Enter(const Args& args) override;
  Task RequestCode(QString email);
};

/// Sets a new password with the mailed code.
class State2LoginResetPassword : public SignInState {
  Q_OBJECT
  FIELD(InputField*, codeInput)
  FIELD(InputField*, passwordInput)
  FIELD(InputField*, passwordRetryInput)
  /// Its text has "<email>" where the address goes.
  FIELD(Label*, titleFieldCode)

 public:
  Q_INVOKABLE void OnSubmitClick() { Run(Reset(codeInput->Text(), passwordInput->Text())); }
  Q_INVOKABLE void OnCloseClick() { stateMachine->SetState(AuthorizationState::LoginForgetPassword); }

 private:
  void OnCreated() override { titlePattern = titleFieldCode->Text(); }
  void Enter(const Args& args) override;
  Task Reset(QString code, QString password);

  QString titlePattern;
  QString email;
};
