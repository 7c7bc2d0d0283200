#pragma once

#include "accounts/signin/states/sign_in_state.h"
#include "core/screens/records/accounts_screens.h"

/// Takes an access code before the profile step.
class State2OneTimeAccess : public SignInState {
  Q_OBJECT
  FIELD(InputField*, codeInput)

 public:
  Q_INVOKABLE void OnSubmitClick() { Run(Validate(codeInput->Text())); }
  Q_INVOKABLE void OnCloseClick() { stateMachine->SetState(AuthorizationState::SignUp); }
  Q_INVOKABLE void OnCodeCancel() { codeInput->Clear(); }

 private:
  void Enter(const Args& args) override;
  Task Validate(QString code);

  /// The sign-up in progress, which is handed on with the code after it.
  OneTimeAccessArgs signUp;
};
