/*
 * Turns a mailed code into an account and a running session. Verify() first sets the password that
 * came with the sign-up data, using the code, then signs in with it, reloads the profile and moves
 * on to the name step.
 */
#include "accounts/signin/states/state2_email_verification.h"

void State2EmailVerification::Enter(const Args& args) {
  userSignUpData = args.Opened<EmailVerificationArgs>().signUp;
  accountCreated = false;
  codeInput->Clear();
  submitBtn->SetInteractable(false);
  descriptionText->SetText(Format(descriptionPattern, userSignUpData.email));
}

Task State2EmailVerification::Verify(QString code) {
  // One guard spans both requests, which is why they go through AskSession() and not Ask(), which
  // takes a guard for each call.
  auto busy = uiSystem->Busy();
  const QString email = userSignUpData.email;
  const QString password = userSignUpData.password;
  // Once the account exists, the short circuit skips this request and a new press goes straight to
  // signing in.
  if (!accountCreated && !co_await AskSession(&IUserAuthSystem::ResetPassword, email, password, code)) {
    co_return uiSystem->ShowWarning(AccountTexts::INVALID_CODE);
  }
  accountCreated = true;
  StoreCredentials(email, password);
  if (!co_await AskSession(&IUserAuthSystem::SignIn, email, password)) {
    co_return uiSystem->ShowWarning(AccountTexts::CHECK_NETWORK);
  }
  busy.Release();
  userProfile->Reload(true, true, true);
  CompleteProfile(AuthSocialNetwork::Email);
}

QML_TYPE(State2EmailVerification)

#include "moc_state2_email_verification.cpp"
