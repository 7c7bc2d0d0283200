#include "core/data/account_data.h"
#include "core/state_machine/state_machine.h"
#include "gallery/gallery.h"

namespace {

void ShowState(Harness& app, AuthorizationState state, const Args& args = {}) {
  Inject<IStateMachine>()->SetState(state, args);
  app.Settle();
}

}  // namespace

SCREEN("Authentication/SignUp") { ShowState(app, AuthorizationState::SignUp); }

SCREEN("Authentication/Login") {
  ShowState(app, AuthorizationState::Login);
  app.Fill("Email", Town::MAYA);
  app.Fill("Password", "sunny afternoon");
}

SCREEN("Authentication/LoginForgetPassword") { ShowState(app, AuthorizationState::LoginForgetPassword); }

SCREEN("Authentication/LoginResetPassword") { ShowState(app, AuthorizationState::LoginResetPassword, {Town::MAYA}); }

SCREEN("Authentication/EmailVerification") {
  ShowState(app, AuthorizationState::EmailVerification, {UserSignUpData{.email = Town::MAYA}});
}

SCREEN("Authentication/CompleteProfileName") { ShowState(app, AuthorizationState::CompleteProfileName); }

SCREEN("Authentication/CompleteProfileBirthday") { ShowState(app, AuthorizationState::CompleteProfileBirthday); }
