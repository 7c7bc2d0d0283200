/*
 * Asks Google for an account, keeps its ID token, email and name, and raises the login event with
 * an empty or a described error.
 */
#include "accounts/signin/providers/social_network_google.h"

#include "platform/settings.h"
#include "platform/sign_in_providers.h"

namespace {

// A cancelled sign-in has its own text. Otherwise the status, if there is one, goes before the
// message.
QString Describe(const GoogleSignInError& error) {
  if (error.cancelled) return "Authentification is canceled";
  return error.status.isEmpty() ? error.message : error.status + " " + error.message;
}

}  // namespace

Task SocialNetworkGoogle::SignIn() {
  const GoogleSignInOptions configuration{
      .webClientId = Inject<Settings>()->googleWebClientId, .requestEmail = true, .requestIdToken = true};
  const auto account = co_await Inject<IGoogleSignIn>()->SignIn(configuration);
  loggedIn = static_cast<bool>(account);
  if (account) {
    // A new object for each login, so that holders of the earlier data don't see it change.
    accessData = MakeRef<AccessDataGoogle>();
    accessData->AccessToken = account->idToken;
    accessData->Email = account->email;
    accessData->DisplayName = account->displayName;
  }
  OnLoggedIn.Raise(loggedIn, account ? "" : Describe(account.Error()));
}

void SocialNetworkGoogle::Logout() {
  // Stopped first, so that a late answer can't set the flag again after the logout.
  attempt.Stop();
  if (std::exchange(loggedIn, false)) Inject<IGoogleSignIn>()->SignOut();
}

QML_TYPE(SocialNetworkGoogle)

#include "moc_social_network_google.cpp"
