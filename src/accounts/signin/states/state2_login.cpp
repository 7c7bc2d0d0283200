/*
 * Signs a member in by password or through a provider. Both ways check the answer twice, for a
 * failed request and for an error inside a successful reply, before they store credentials and
 * call Finish(). That reloads the profile, stops the state machine and leaves a greeting to follow
 * when the profile arrives.
 */
#include "accounts/signin/states/state2_login.h"

#include "core/helpers/constants.h"
#include "core/storage/user_credentials.h"

namespace {

constexpr char WRONG_CREDENTIALS[] = "Invalid Email or Password, Please Try Again.";

/// The token endpoint may put a refusal into a successful reply.
struct TokenRefusal {
  QString error;

  RECORD(TokenRefusal, error)
};

bool HoldsError(const QString& reply) {
  // A reply that cannot be read as this record becomes null and counts as no refusal; only a
  // filled error field does.
  const auto refusal = Json::Read<Ref<TokenRefusal>>(reply.toUtf8()).value_or(nullptr);
  return refusal && !refusal->error.isEmpty();
}

}  // namespace

void State2Login::Enter(const Args& args) {
  emailInput->Clear();
  passwordInput->Clear();
  appleBtn->SetActive(false);
  UpdateLoginButton();
  Objects::SetActive(objectsForDisable, true);
  // Opened with credentials, the session is signed in already, so the screen hides itself and
  // starts no request.
  if (args.Opened<LoginArgs>().credentials) SetActive(false);
}

void State2Login::UpdateLoginButton() {
  loginBtn->SetInteractable(!emailInput->Text().isEmpty() && !passwordInput->Text().isEmpty());
}

Task State2Login::SignIn(QString name, QString password) {
  const auto answer = co_await Ask(&IUserAuthSystem::SignIn, name, password);
  if (!answer) {
    // These two texts mean that the server turned the member down; other errors are put down to
    // the network.
    const bool refused =
        answer.Error().contains("Forbidden") || answer.Error().contains(Constants::ERROR_INVALID_GRANT);
    co_return uiSystem->ShowWarning(refused ? WRONG_CREDENTIALS : AccountTexts::CHECK_NETWORK);
  }
  if (HoldsError(*answer)) co_return uiSystem->ShowWarning(WRONG_CREDENTIALS);
  StoreCredentials(name, password);
  Finish(true);
}

Task State2Login::SignInThrough(AuthSocialNetwork network) {
  const auto answer = co_await Ask(&IUserAuthSystem::SignUpThroughSocialNetwork, network);
  if (!answer) co_return uiSystem->ShowWarning(answer.Error());
  if (HoldsError(*answer)) co_return uiSystem->ShowWarning(WRONG_CREDENTIALS);
  // No password exists on this path, so a fixed name is stored without a hash.
  StoreCredentials("social_type");
  Finish(false);
}

void State2Login::Finish(bool greetsOnlyMembers) {
  // Drops a greeting still waiting from an earlier sign-in, so that one load does not greet twice.
  welcome.Cancel();
  // Subscribed before Reload(), so that the result cannot arrive unheard.
  welcome = userProfile->OnLoad.Once(this, [this, greetsOnlyMembers](bool success) {
    // After a password sign-in the session may still be anonymous, and then there is no member to
    // greet; the provider path skips this test.
    if (!success || (greetsOnlyMembers && userAuthSystem->IsAnonymous())) return;
    uiSystem->ShowMessage("Welcome back " + userProfile->UserInfo()->name);
  });
  userProfile->Reload(true, true, true);
  stateMachine->Stop();
}

QML_TYPE(State2Login)

#include "moc_state2_login.cpp"
