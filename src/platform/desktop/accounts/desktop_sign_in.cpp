/*
 * Provides the desktop's answers for signing in. Google sign-in resolves at once with an account
 * made from the device's keys, while each Apple request is rejected with the same text.
 */
#include "platform/desktop/accounts/desktop_sign_in.h"

namespace {

// A template because the Apple calls differ in the type they promise, though not in the error.
template <class T>
Promise<T, QString> Unsupported() {
  Promise<T, QString> answer;
  answer.Reject("Sign in with Apple is not available on this device");
  return answer;
}

}  // namespace

Promise<GoogleAccount, GoogleSignInError> DevelopmentGoogleSignIn::SignIn(const GoogleSignInOptions& options) {
  GoogleAccount account{.displayName = "Development Account"};
  // Token and email stay empty unless the options ask for them.
  if (options.requestIdToken) account.idToken = "development-" + keys.Get("googleToken");
  if (options.requestEmail) account.email = QString("developer-%1@tirvo.example").arg(keys.Get("googleName").left(6));
  Promise<GoogleAccount, GoogleSignInError> answer;
  answer.Resolve(account);
  return answer;
}

Promise<AppleCredential, QString> UnsupportedAppleSignIn::LoginWithAppleId() { return Unsupported<AppleCredential>(); }

Promise<AppleCredential, QString> UnsupportedAppleSignIn::QuickLogin() { return Unsupported<AppleCredential>(); }

Promise<AppleCredentialState, QString> UnsupportedAppleSignIn::GetCredentialState(const QString&) {
  return Unsupported<AppleCredentialState>();
}
