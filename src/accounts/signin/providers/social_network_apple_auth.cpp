/*
 * Signs in with Apple, stores the user's ID in the preferences and reports the outcome through the
 * login event. Login clears the logged-in flag and asks for a credential, which is then accepted
 * or turned into an error text. Logout forgets the user and renews the watch for revoked
 * credentials.
 */
#include "accounts/signin/providers/social_network_apple_auth.h"

void SocialNetworkAppleAuth::Login() {
  if (!IsPlatformSupported()) return OnLoggedIn.Raise(false, "Apple Auth: platform is not supported.");
  loggedIn = false;
  Run(SignIn());
}

void SocialNetworkAppleAuth::Logout() {
  if (!loggedIn) return;
  ForgetUser();
  Run(SetUp());
}

Task SocialNetworkAppleAuth::SignIn() {
  const auto credential = co_await appleAuthManager->LoginWithAppleId();
  // Stored before Accept raises the event, so that listeners find the ID in place.
  if (credential) preferences->SetString(AppleUserIdKey, credential->userId);
  Accept(credential, "");
}

Task SocialNetworkAppleAuth::SetUp() {
  // Unsubscribing first leaves a single subscription however often this runs, so a revocation is
  // handled once.
  appleAuthManager->onCredentialsRevoked.Unsubscribe(this);
  appleAuthManager->onCredentialsRevoked.Subscribe(this, &SocialNetworkAppleAuth::ForgetUser);
  if (!preferences->HasKey(AppleUserIdKey)) co_return;

  const auto state = co_await appleAuthManager->GetCredentialState(preferences->GetString(AppleUserIdKey));
  if (!state) co_return Report(false, "Error while trying to get credential state " + state.Error());
  switch (*state) {
    case AppleCredentialState::Revoked:
      co_return Accept(co_await appleAuthManager->QuickLogin(), "Quick Login Failed ");
    case AppleCredentialState::Authorized: co_return Report(true);
    case AppleCredentialState::NotFound: co_return ForgetUser();
    case AppleCredentialState::Transferred: co_return;
  }
}

void SocialNetworkAppleAuth::Accept(const Result<AppleCredential>& credential, const QString& errorPrefix) {
  if (!credential) return Report(false, errorPrefix + credential.Error());
  if (credential->kind != AppleCredential::Kind::Other) accessData = MakeRef(AccessDataApple(*credential));
  Report(true);
}

void SocialNetworkAppleAuth::Report(bool success, const QString& error) {
  // The flag changes before the event, so a listener that calls IsLoggedIn gets the new answer.
  loggedIn = success;
  OnLoggedIn.Raise(success, error);
}

// Serves both logout and the revocation event. It raises no login event, so the change shows only
// through IsLoggedIn.
void SocialNetworkAppleAuth::ForgetUser() {
  preferences->DeleteKey(AppleUserIdKey);
  loggedIn = false;
}

QML_TYPE(SocialNetworkAppleAuth)

#include "moc_social_network_apple_auth.cpp"
