/*
 * Checks the typed access code with the session and passes it, along with the sign-up data
 * received on entry, to the name step. A refused code leaves this screen open with a warning.
 */
#include "accounts/signin/scene/state2_one_time_access.h"

void State2OneTimeAccess::Enter(const Args& args) {
  codeInput->Clear();
  signUp = args.Opened<OneTimeAccessArgs>();
}

Task State2OneTimeAccess::Validate(QString code) {
  if (!co_await Ask(&IUserAuthSystem::ValidateOneTimeAccessCode, code)) {
    co_return uiSystem->ShowWarning("one time access code error");
  }
  stateMachine->SetState(
      AuthorizationState::CompleteProfileName,
      CompleteProfileArgs{signUp.signUpType, signUp.socialToken, signUp.email, signUp.password, code});
}

QML_TYPE(State2OneTimeAccess)

#include "moc_state2_one_time_access.cpp"
