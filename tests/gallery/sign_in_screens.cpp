/*
 * Stages every step of signing up and signing in. Single steps are reached by setting the state
 * machine's state, with a record where the step needs data such as an address. Whole scenes are
 * opened by OpenSignInScene instead, and the verification popups open like any other popup. Fields
 * are filled in but never submitted, so no body leaves the step it shows.
 */
#include "core/data/account_data.h"
#include "core/screens/records/accounts_screens.h"
#include "gallery/gallery.h"
#include "support/sign_in_scene.h"
#include "ui/video/video_display.h"

namespace {

// Drives the state machine directly, which reaches a step without passing through those before it.
void ShowState(Harness& app, AuthorizationState state) {
  Inject<IStateMachine>()->SetState(state);
  app.Settle();
}

// For states that need data: the record is moved into the state machine along with the state, so
// the screen has it on entry.
template <class R>
void ShowState(Harness& app, AuthorizationState state, R record) {
  Inject<IStateMachine>()->SetState(state, std::move(record));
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

SCREEN("Authentication/LoginResetPassword") {
  ShowState(app, AuthorizationState::LoginResetPassword, ResetPasswordArgs{Town::MAYA});
}

SCREEN("Authentication/EmailVerification") {
  ShowState(app, AuthorizationState::EmailVerification, EmailVerificationArgs{{.email = Town::MAYA}});
}

SCREEN("Authentication/CompleteProfileName") { ShowState(app, AuthorizationState::CompleteProfileName); }

SCREEN("Authentication/CompleteProfileBirthday") { ShowState(app, AuthorizationState::CompleteProfileBirthday); }

SCREEN("Authentication/LoginSignUpSelector") { OpenSignInScene(app, AuthorizationScene::Selector); }

SCREEN("Authentication/OneTimeAccess") { OpenSignInScene(app, AuthorizationScene::OneTimeAccess); }

SCREEN("Authentication/NeedUpdateBuild") { OpenSignInScene(app, AuthorizationScene::NeedUpdateBuild); }

SCREEN("Authentication/CompleteProfile") {
  // Starts the scene on the name step, by passing the state's number where the neighbouring
  // screens pass an AuthorizationScene value.
  OpenSignInScene(app, static_cast<int>(AuthorizationState::CompleteProfileName));
  app.Fill("Full name", "Ada Lovelace");
}

SCREEN("Authentication/FirstLoginIntro") {
  OpenSignInScene(app, AuthorizationScene::FirstLoginIntro);
  // A video may have a player before its first picture is decoded, so the wait goes on until each
  // display has a frame; otherwise the shot could show blanks. The player is tested first because
  // a display may not have one yet. With no displays at all the condition holds at once.
  EXPECT_TRUE(app.WaitUntil([&] {
    return std::ranges::all_of(app.All<VideoDisplay>(), [](VideoDisplay* display) {
      return display->Player() && !display->Player()->Frame().isNull();
    });
  }));
}

SCREEN("V2EmailVerificationPopUp") { app.Open(EmailCodeArgs{.email = "maya@alder.example"}); }

SCREEN("V2EnterPhoneNumberPopup") { app.Open("V2EnterPhoneNumberPopup"); }

SCREEN("V2PhoneCodePickerPopup") { app.Open(CountryCodePickerArgs{"49"}); }

SCREEN("V2PhoneVerificationPopup") {
  app.SignIn();
  // The number is digits only, with the country code first: 1, then 2015550123.
  app.Open(PhoneVerificationArgs{.number = "12015550123", .regionCode = "US", .skipAllowed = true});
}
