/*
 * Runs the sign-in scene in a `Harness` of its own for each test: opens it at one state, acts
 * through the labels on the screen, and judges by the texts shown, the requests counted and
 * whether the scene is still there. Server trouble is arranged on `app.http` before the step that
 * meets it. The handle that `OpenSignInScene` returns turns false once the scene has gone, which
 * is how a finished flow is told from a waiting one.
 */
#include "support/sign_in_scene.h"

#include "accounts/account_steps.h"
#include "core/storage/user_credentials.h"
#include "engine/scroll/snap_pager.h"
#include "ui/video/video_display.h"

namespace {

constexpr int PROFILE_FORM = static_cast<int>(AuthorizationState::CompleteProfileName);

TEST(SignInScene, TheSelectorQuitsOnTwoQuickBackPresses) {
  Harness app;
  OpenSignInScene(app, AuthorizationScene::Selector);
  // The wait of 3 lets this press lapse, so the next one counts as a first press again and only
  // brings the hint.
  app.Back(3);
  app.Back();
  EXPECT_TRUE(app.Sees("Press back button again for quit from the application."));
  EXPECT_FALSE(app.platform.device.quit);
  app.Back();
  EXPECT_TRUE(app.platform.device.quit);
}

TEST(SignInScene, StoredCredentialsLeadPastTheChoiceUnlessTheSessionStaysSilent) {
  Harness app({.user = Town::MAYA});
  LocalStorage::Save(UserCredentials());
  EXPECT_FALSE(OpenSignInScene(app, AuthorizationScene::Selector));

  // Tokens without a lifetime are refreshed at once, and that is never answered.
  app.http.Hold("/connect/token");
  app.auth->Credentials()->expires_in = "0";
  app.auth->RefreshTokenIfNeeded();
  OpenSignInScene(app, AuthorizationScene::Selector);
  // The two waits bracket the limit: after 28 the choice is still withheld, and within 3 more the
  // network warning comes.
  app.Step(28);
  EXPECT_FALSE(app.Find("Log in"));
  EXPECT_TRUE(app.SeesSoon("Please, check network connection", 3));
  app.http.ReleaseHeld();
  EXPECT_TRUE(app.SeesSoon("Log in"));
}

TEST(SignInScene, TheProfileFormVerifiesThePhoneAndRetriesItsSaves) {
  Harness app({.user = Town::MAYA});
  const auto scene = OpenSignInScene(app, AuthorizationScene::OneTimeAccess,
                                     Args::Of(OneTimeAccessArgs{.email = Town::MAYA, .password = "secret"}));
  app.Tap("Continue");
  app.Fill("Full name", "Al");
  app.Tap("Save");
  EXPECT_TRUE(app.Sees("Too small name"));
  app.Fill("Full name", "Ada Lovelace");
  app.Tap("Other");
  app.Fill("Phone number (optional)", "2015550123");
  app.Tap("Save");

  // Two refusals and then an answer make the three requests counted below.
  app.http.Refuse("property=gender", 500, 2);
  app.Tap("Skip");
  EXPECT_TRUE(app.StepUntil([&] { return !scene; }));
  EXPECT_EQ(app.http.Count("property=gender"), 3);
  EXPECT_EQ(app.http.Last("property=birthdate").Query("value"), "0001-01-01");
  EXPECT_EQ(app.profile->UserInfo()->name, "Ada Lovelace");
  EXPECT_EQ(app.profile->UserInfo()->gender, "Other");
  EXPECT_FALSE(app.ui->IsLockedUI());
}

TEST(SignInScene, TheProfileFormGivesUpAfterTenBatches) {
  Harness app({.user = Town::MAYA});
  OpenSignInScene(app, PROFILE_FORM, Args::Of(CompleteProfileArgs{.signUpType = AuthSocialNetwork::Google}));
  // Refused without a count, the save fails each time, and the form stops after ten requests
  // instead of trying for ever.
  app.http.Refuse("property=name");
  app.Fill("Full name", "Ada Lovelace");
  app.Tap("Save");
  EXPECT_TRUE(app.SeesSoon("Something went wrong, please try again"));
  EXPECT_EQ(app.http.Count("property=name"), 10);
  EXPECT_FALSE(app.ui->IsLockedUI());
}

TEST(SignInScene, TheIntroOpensEachPageAndLoopsItWhenGoingBack) {
  Harness app;
  const auto scene = OpenSignInScene(app, AuthorizationScene::FirstLoginIntro);
  // Tells the page by its video: the display at full opacity gives the player, compared by pointer
  // with the scene's own.
  const auto playing = [&] {
    return app.All<VideoDisplay>().Find([](VideoDisplay* display) { return display->opacity() == 1; })->Player();
  };
  const auto players = Objects::GetComponentsInChildren<VideoPlayer>(scene->Item());
  EXPECT_TRUE(app.WaitUntil([&] { return playing() == players[1]; }));

  SnapPager* pager = Objects::GetComponentsInChildren<SnapPager>(scene->Item()).front();
  pager->NextScreen();
  app.Step(2 * Driver::FRAME);
  EXPECT_EQ(playing(), players[2]);
  pager->PreviousScreen();
  app.Step(2 * Driver::FRAME);
  EXPECT_EQ(playing(), players[1]);

  app.Tap("Skip");
  EXPECT_FALSE(scene);
  EXPECT_FALSE(app.ui->IsLockedUI());
}

}  // namespace
