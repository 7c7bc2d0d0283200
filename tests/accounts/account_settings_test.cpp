/*
 * Drives the account screens through the harness as a user would, by labels, and checks what is
 * shown, sent and stored. The cases cover changes of email and password, the settings switches,
 * feedback, logging out and deleting the account. Some begin with a member already signed in,
 * while those that need a real login go through the guest gate first.
 */
#include "accounts/account_events.h"
#include "accounts/account_steps.h"
#include "core/storage/user_credentials.h"
#include "platform/desktop/storage/file_preferences.h"

namespace {

constexpr char MENU[] = "V3UserMenuPopup";

// The entries are found by their label, so the menu has to be opened first.
void OpenMenuEntry(Harness& app, const QString& entry) {
  app.Open(UserMenuArgs{});
  app.Tap(entry);
}

TEST(AccountSettings, ChangesTheEmailAddress) {
  Harness app({.user = Town::MAYA});
  app.Open("V2UserProfileEditorPopup");
  app.Tap("Email");
  // Three different refusals: nothing entered, text that is no address, and an address that
  // another member already has.
  const std::pair<QString, QString> refused[] = {
      {"", "Email field is required"}, {"maya", "Invalid Email"}, {Town::JONAS, "Invalid email or already in use"}};
  for (const auto& [email, warning] : refused) {
    app.Fill("New email", email);
    app.Tap("Send code");
    EXPECT_TRUE(app.Sees(warning));
  }
  app.Fill("New email", "maya.new@tirvo.example");
  app.Tap("Send code");
  app.Fill("Verification code", "wrong");
  app.Tap("Verify");
  EXPECT_TRUE(app.Sees("Your verification code is not valid"));
  app.Fill("Verification code", LastCode(app));
  app.Tap("Verify");
  EXPECT_TRUE(app.Sees("Your email has been changed successfully"));
  app.Back(1);

  EXPECT_EQ(app.Top(), "V2UserProfileEditorPopup");
  EXPECT_TRUE(app.Sees("maya.new@tirvo.example"));
  // Besides the text on the screen, the request itself must have carried the new address.
  EXPECT_EQ(app.http.Last("property=email").Query("value"), "maya.new@tirvo.example");
}

TEST(AccountSettings, TheCodePopupReportsEitherTheCodeOrOneCancellation) {
  struct Recorder : QObject, ICustomEventListener {
    void OnEvent(QObject*, const QString& evName, const Arg& args) override {
      const auto code = args.Get<VerificationCodeArgs>();
      // Joins the code to the event's name, so that one list shows both the order of the events
      // and what they carried.
      heard << evName + (code ? code->Code : "");
    }
    QStringList heard;
  } recorder;
  // Declared after the recorder and so destroyed before it, which keeps the pointer in the args
  // valid for as long as the app lives.
  Harness app;
  app.Open(EmailCodeArgs{&recorder, Town::MAYA, true});
  // Leaving without a code has to report the cancellation.
  app.Back();
  app.Open(EmailCodeArgs{&recorder, Town::MAYA, true});
  app.Fill("Verification code", "123456");
  app.Key(Qt::Key_Return);
  app.Settle();
  // The exact list also proves that completing the second popup does not report a cancellation as
  // it closes.
  EXPECT_THAT(recorder.heard, testing::ElementsAre("OnCancelVerification", "OnCompleteVerification123456"));
}

TEST(AccountSettings, ChangesThePasswordTwice) {
  Harness app;
  OpenLogin(app);
  LogIn(app, Town::MAYA);
  const QString old = DevServer::SAMPLE_PASSWORD;
  const QString changed = "Your password has been changed successfully";
  // The order matters: the last attempt uses the password set by the one before, so it passes only
  // if that change took hold. "seven77" has seven characters, one too few, and its repetition
  // differs too, which shows that the length is checked first. The third pair differs only in the
  // case of one letter.
  const std::array<QString, 4> attempts[] = {
      {old, "", "", "All fields are required"},
      {old, "seven77", "long enough", "New passwords must be 8 characters minimum"},
      {old, "long enough", "Long enough", "New passwords do not match. Please try again"},
      {"wrong", "long enough", "long enough", "The current password doesn't match our records. Please try again"},
      {old, "long enough", "long enough", changed},
      {"long enough", "even longer", "even longer", changed}};
  for (const auto& [current, next, repeated, outcome] : attempts) {
    // A refused attempt leaves the popup open for the next; after a success it is left and has to
    // be opened anew.
    if (!app.IsOpen("V2UserChangePasswordPopup")) app.Open("V2UserChangePasswordPopup");
    app.Fill("Current password", current);
    app.Fill("New password", next);
    app.Fill("Repeat new password", repeated);
    app.Tap("Save password");
    EXPECT_TRUE(app.Sees(outcome));
    if (outcome == changed) app.Back(1);
  }
  // Six attempts make two requests to this path: the four refused ones, the wrong current password
  // among them, do not reach it.
  EXPECT_EQ(app.http.Count("/Me/Password"), 2);
}

TEST(AccountSettings, EachSwitchSavesOnceAndShadowsAreStoredAtOnce) {
  Harness app({.user = Town::MAYA});
  OpenMenuEntry(app, "Settings");
  app.Tap("Replies");
  EXPECT_EQ(app.http.Count("/Me/Values"), 1);
  EXPECT_FALSE(app.profile->UserInfo()->notifyMeOnReplies);
  // Switching off replies must leave the neighbouring setting alone.
  EXPECT_TRUE(app.profile->UserInfo()->notifyMeOnLikes);

  app.Tap("Shadows");
  EXPECT_EQ(app.platform.display.qualityLevel.Value(), 0);
  // On the disk already, for an app that is killed and never quits.
  EXPECT_EQ(FilePreferences(app.DataDir() + "/preferences.json").GetInt("UserGraphicsQuality", 3), 0);
  // Puts the quality back to 3 behind the app's back, so that the 0 after the restart can only
  // come from the stored preference.
  app.platform.display.qualityLevel.Set(3);
  app.Start();
  EXPECT_EQ(app.platform.display.qualityLevel.Value(), 0);
}

TEST(AccountSettings, FeedbackIsSentAndSocialPagesFallBackToTheWeb) {
  Harness app({.user = Town::MAYA});
  OpenMenuEntry(app, "Feedback");
  // The short wait lets the Facebook tap come before the fallback to the web. The list below holds
  // just Twitter's app link and then its web page, so that tap opens nothing.
  app.Tap("Twitter", 0.1);
  app.Tap("Facebook");
  EXPECT_THAT(app.platform.device.openedUrls,
              testing::ElementsAre("twitter://user?screen_name=tirvo", "https://tirvo.example/twitter"));

  // Text of nothing but spaces counts as empty.
  app.Fill("Your feedback", "  ");
  app.Tap("Send");
  EXPECT_TRUE(app.Sees("Feedback is empty! please enter your feedback"));
  app.Fill("Your feedback", "More maps!");
  app.Tap("Send");
  EXPECT_TRUE(app.Sees("Thank you.\nWe appreciate your feedback"));
  EXPECT_EQ(app.http.Last("/Feedback").Json()["text"], "More maps!");
  EXPECT_EQ(app.Top(), MENU);
}

TEST(AccountSettings, LoggingOutClosesTheMenusAndLeavesNothingBehind) {
  Harness app;
  OpenLogin(app);
  LogIn(app, Town::MAYA);
  // Kept from before the logout, since the profile has another id afterwards.
  const QString maya = app.profile->UserId();
  OpenMenuEntry(app, "Log out");
  // The first "Log out" was the menu's entry; this one confirms it in the popup.
  app.Tap("Log out", 2);

  EXPECT_FALSE(app.IsOpen(MENU) || app.IsOpen("V2LogoutPopup"));
  EXPECT_TRUE(app.auth->IsAnonymous());
  EXPECT_NE(app.profile->UserId(), maya);
  EXPECT_TRUE(app.profile->Friends().empty());
  EXPECT_TRUE(app.profile->FavoriteWalls().empty());
  EXPECT_FALSE(LocalStorage::Read<UserCredentials>().IsSucceed);
}

TEST(AccountSettings, DeletingTheAccountLogsOutThreeSecondsLater) {
  Harness app({.user = Town::MAYA});
  OpenMenuEntry(app, "Delete account");
  // Refuses a single request, so the second tap below gets through.
  app.http.Refuse("/Me/Delete", 500, 1);
  app.Tap("YES, DELETE MY ACCOUNT");
  EXPECT_TRUE(app.Sees("Cannot delete account, please try again later"));

  app.Tap("YES, DELETE MY ACCOUNT");
  EXPECT_TRUE(app.Sees("Account Deleted Successfully"));
  // The success message comes first, while the user is still logged in; stepping four seconds then
  // passes the delay of three.
  EXPECT_FALSE(app.auth->IsAnonymous());
  app.Step(4);
  EXPECT_TRUE(app.auth->IsAnonymous());
  EXPECT_FALSE(app.IsOpen(MENU) || app.IsOpen("V2DeleteAccountPopup") || app.ui->IsLockedUI());
}

}  // namespace
