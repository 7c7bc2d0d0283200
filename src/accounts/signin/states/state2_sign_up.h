/*
 * Declares the sign-up screen, whose buttons start one of two coroutines or lead elsewhere.
 */
#pragma once

#include "accounts/signin/states/sign_in_state.h"

/// Where every guest gate leads: starts a sign-up by e-mail or with a provider.
class State2SignUp : public SignInState {
  Q_OBJECT
  FIELD(InputField*, emailInput)
  FIELD(Button*, signUpBtn)
  FIELD(Button*, appleBtn)

 public:
  // Trimming comes before the format check, so spaces around a pasted address do no harm.
  Q_INVOKABLE void OnEmailSignUpClick() { Run(SignUp(emailInput->Text().trimmed().toLower())); }
  Q_INVOKABLE void OnGoogleSignUpClick() { Run(SignUpThrough(AuthSocialNetwork::Google)); }
  Q_INVOKABLE void OnAppleSignUpClick() { Run(SignUpThrough(AuthSocialNetwork::Apple)); }
  Q_INVOKABLE void OnLoginClick() { stateMachine->SetState(AuthorizationState::Login); }
  // Ends the whole flow, unlike the method of the same name on the login screen.
  Q_INVOKABLE void Stop() { stateMachine->Stop(); }
  // Only emptiness is tested here; the form of the address is checked in SignUp() after the press.
  Q_INVOKABLE void UpdateSignUpButton() { signUpBtn->SetInteractable(!emailInput->Text().isEmpty()); }

 private:
  void Enter(const Args& args) override;
  Task SignUp(QString email);
  Task SignUpThrough(AuthSocialNetwork signUpType);
};
