#include "core/data/account_data.h"
#include "gallery/gallery.h"
#include "support/sign_in_scene.h"
#include "ui/video/video_display.h"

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

SCREEN("Authentication/LoginSignUpSelector") { OpenSignInScene(app, AuthorizationScene::Selector); }

SCREEN("Authentication/OneTimeAccess") { OpenSignInScene(app, AuthorizationScene::OneTimeAccess); }

SCREEN("Authentication/NeedUpdateBuild") { OpenSignInScene(app, AuthorizationScene::NeedUpdateBuild); }

SCREEN("Authentication/CompleteProfile") {
  OpenSignInScene(app, static_cast<int>(AuthorizationState::CompleteProfileName));
  app.Fill("Full name", "Ada Lovelace");
}

SCREEN("Authentication/FirstLoginIntro") {
  OpenSignInScene(app, AuthorizationScene::FirstLoginIntro);
  EXPECT_TRUE(app.WaitUntil([&] {
    return std::ranges::all_of(app.All<VideoDisplay>(), [](VideoDisplay* display) {
      return display->Player() && !display->Player()->Frame().isNull();
    });
  }));
}

SCREEN("V2EmailVerificationPopUp") { app.Open("V2EmailVerificationPopUp", {nullptr, "maya@alder.example", false}); }

SCREEN("V2EnterPhoneNumberPopup") { app.Open("V2EnterPhoneNumberPopup"); }

SCREEN("V2PhoneCodePickerPopup") { app.Open("V2PhoneCodePickerPopup", {"49"}); }

SCREEN("V2PhoneVerificationPopup") {
  app.SignIn();
  app.Open("V2PhoneVerificationPopup", {nullptr, "12015550123", "US", true});
}
