#pragma once

#include "accounts/signin/states/sign_in_state.h"

/// Makes the account with the mailed code and signs in to it.
class State2EmailVerification : public SignInState {
  Q_OBJECT
  FIELD(InputField*, codeInput)
  FIELD(Button*, submitBtn)
  /// Its text has "{0}" where the address goes.
  FIELD(Label*, descriptionText)

 public:
  Q_INVOKABLE void OnCodeValueChanged(const QString& text) { submitBtn->SetInteractable(!text.isEmpty()); }
  Q_INVOKABLE void OnSubmitClick() { Run(Verify(codeInput->Text())); }
  Q_INVOKABLE void OnCloseClick() { stateMachine->Stop(); }

 private:
  void OnCreated() override { descriptionPattern = descriptionText->Text(); }
  void Enter(const Args& args) override;
  Task Verify(QString code);

  QString descriptionPattern;
  UserSignUpData userSignUpData;
  /// A code works once, so after a failed sign-in only that is repeated.
  bool accountCreated = false;
};
