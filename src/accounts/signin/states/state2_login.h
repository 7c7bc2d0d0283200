/*
 * Declares the login screen, whose buttons either start a sign-in coroutine or change the state.
 * Both coroutines end in Finish().
 */
#pragma once

#include "accounts/signin/states/sign_in_state.h"

/// Signs in with e-mail and password or with a provider; after an automatic sign-in it stays hidden.
class State2Login : public SignInState {
  Q_OBJECT
  FIELD(InputField*, emailInput)
  FIELD(InputField*, passwordInput)
  FIELD(Button*, loginBtn)
  FIELD(Button*, appleBtn)
  LIST_FIELD(QQuickItem, objectsForDisable)

 public:
  // Only the address is put in lower case; the password goes on exactly as typed.
  Q_INVOKABLE void OnEmailLoginClick() { Run(SignIn(emailInput->Text().toLower(), passwordInput->Text())); }
  Q_INVOKABLE void OnGoogleLoginClick() { Run(SignInThrough(AuthSocialNetwork::Google)); }
  Q_INVOKABLE void OnAppleLoginClick() { Run(SignInThrough(AuthSocialNetwork::Apple)); }
  Q_INVOKABLE void OnForgetPasswordClick() { stateMachine->SetState(AuthorizationState::LoginForgetPassword); }
  // Leads to the sign-up screen and leaves the state machine running, whatever the name suggests.
  Q_INVOKABLE void Stop() { stateMachine->SetState(AuthorizationState::SignUp); }
  Q_INVOKABLE void UpdateLoginButton();

 private:
  void Enter(const Args& args) override;
  Task SignIn(QString name, QString password);
  Task SignInThrough(AuthSocialNetwork network);
  void Finish(bool greetsOnlyMembers);

  // Kept as a field because the greeting comes after Finish() has returned, and so that a later
  // sign-in can cancel it.
  Subscription welcome;
};
