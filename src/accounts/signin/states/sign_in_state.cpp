/*
 * Runs the common entry of the sign-in screens and holds two steps they share: storing credentials
 * and moving on to the profile. Each start of a state goes through Enter(), where a screen resets
 * itself.
 */
#include "accounts/signin/states/sign_in_state.h"

#include "core/helpers/text_helper.h"
#include "core/storage/user_credentials.h"

void SignInState::OnStartState(IStateMachine* machine, const Args& args) {
  StateMachineStateBase::OnStartState(machine, args);
  Enter(args);
}

void SignInState::StoreCredentials(const QString& name, const std::optional<QString>& password) {
  UserCredentials credentials;
  credentials.Name = name;
  if (password) credentials.PasswordHash = TextHelper::GetHashSHA256(*password);
  LocalStorage::Save(credentials);
}

void SignInState::CompleteProfile(AuthSocialNetwork signUpType) {
  constexpr auto step = AuthorizationState::CompleteProfileName;
  // Setting the same state again would enter it anew and clear the names already typed.
  if (stateMachine->State() == static_cast<int>(step)) return;
  stateMachine->SetState(step, CompleteProfileArgs{.signUpType = signUpType, .socialToken = "token"});
}
