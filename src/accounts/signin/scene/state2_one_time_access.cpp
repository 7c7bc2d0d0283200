#include "accounts/signin/scene/state2_one_time_access.h"

void State2OneTimeAccess::Enter(const Args& args) {
  codeInput->Clear();
  const auto signUpType = args.Get<AuthSocialNetwork>(0).value_or(AuthSocialNetwork::Email);
  signUp = {signUpType, args.Text(1)};
  if (signUpType == AuthSocialNetwork::Email) signUp.Add(args.Text(2));
}

Task State2OneTimeAccess::Validate(QString code) {
  if (!co_await Ask(&IUserAuthSystem::ValidateOneTimeAccessCode, code)) {
    co_return uiSystem->ShowWarning("one time access code error");
  }
  Args next = signUp;
  next.Add(code);
  stateMachine->SetState(AuthorizationState::CompleteProfileName, next);
}

QML_TYPE(State2OneTimeAccess)

#include "moc_state2_one_time_access.cpp"
