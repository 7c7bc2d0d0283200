#pragma once

#include "accounts/signin/states/sign_in_state.h"
#include "core/screens/back_key.h"
#include "core/storage/user_credentials.h"

/// The choice between logging in and signing up; with stored credentials it first waits for the session to sign in.
class State2LoginSignUpSelector : public SignInState {
  Q_OBJECT
  LIST_FIELD(QQuickItem, objectsForDisable)
  FIELD(QQuickItem*, whiteness)
  FIELD(BackKeyHandler*, backKey)

 public:
  Q_INVOKABLE void OnLoginClick() { stateMachine->SetState(AuthorizationState::Login); }
  Q_INVOKABLE void OnSignUpClick() { stateMachine->SetState(AuthorizationState::SignUp); }

 private:
  void OnCreated() override { backKey->onPressed.Subscribe(this, &State2LoginSignUpSelector::OnPressedQuitApp); }
  void Enter(const Args& args) override;
  Task WaitForAutoLogin(UserCredentials credentials);
  void OnPressedQuitApp();

  int pressedQuitAppCounter = 0;
};
