/*
 * Offers login and sign-up, or tries to get past that choice when credentials are stored on the
 * device. In that case Enter() hides the choice, and a routine watches the session's state until
 * it succeeds, fails or the time runs out. Success leads to the login state with the credentials;
 * otherwise the choice comes back. The back key quits the application on a second press.
 */
#include "accounts/signin/scene/state2_login_sign_up_selector.h"

#include "engine/time.h"
#include "platform/device.h"

namespace {

constexpr double LONGEST_WAIT = 30;
constexpr double SECOND_PRESS_SECONDS = 2;

}  // namespace

void State2LoginSignUpSelector::Enter(const Args&) {
  pressedQuitAppCounter = 0;
  UserCredentials credentials;
  const bool stored = LocalStorage::Read(credentials);
  Objects::SetActive(objectsForDisable, !stored);
  if (stored) StartRoutine(WaitForAutoLogin(credentials));
}

Task State2LoginSignUpSelector::WaitForAutoLogin(UserCredentials credentials) {
  auto busy = uiSystem->Busy();
  const auto stateIs = [this](AuthState state) { return userAuthSystem->State() == state; };
  const auto answered = [=] {
    return stateIs(AuthState::CredentialsSucceeded) || stateIs(AuthState::CredentialsFailed);
  };
  // The limit is computed once, when the lambda is made, so the wait ends 30 seconds after it
  // began even if the session gives no answer.
  co_await Until([answered, limit = Time::Elapsed() + LONGEST_WAIT] { return answered() || Time::Elapsed() >= limit; });
  const bool goodForAutologin = stateIs(AuthState::CredentialsSucceeded);
  if (goodForAutologin) co_await NextFrame();

  busy.Release();
  Objects::SetActive(objectsForDisable, true);
  if (goodForAutologin) co_return stateMachine->SetState(AuthorizationState::Login, LoginArgs{credentials});
  // The member is still there when the server was silent or failed, and not when it refused the tokens.
  if (!userAuthSystem->IsAnonymous()) uiSystem->ShowWarning(AccountTexts::CHECK_NETWORK);
  // Reached only when the member stays on this screen, because a successful sign-in has already
  // returned above.
  Objects::SetActive(whiteness, false);
}

void State2LoginSignUpSelector::OnPressedQuitApp() {
  // The back key is subscribed once at creation and not per entry, so presses while another state
  // is active must be ignored here.
  if (!stateIsActive) return;
  // The old value is tested: the first press sees 0 and warns, a second within 2 seconds sees 1
  // and quits. After that time the count is 0 again and the next press only warns.
  if (pressedQuitAppCounter++ > 0) return Inject<IDevice>()->Quit();
  uiSystem->ShowWarning("Press back button again for quit from the application.");
  After(SECOND_PRESS_SECONDS, [this] { pressedQuitAppCounter = 0; });
}

QML_TYPE(State2LoginSignUpSelector)

#include "moc_state2_login_sign_up_selector.cpp"
