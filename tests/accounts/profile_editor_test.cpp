/*
 * Covers the profile editor, its birth date wheels and the verification of a phone number. Edits
 * are made on the screen and then compared with the server's record or with the requests that were
 * sent. Answers are held back or refused where a test needs the editor to close before the outcome
 * is known.
 */
#include "accounts/account_steps.h"
#include "accounts/settings/user_birthday_picker_popup.h"
#include "accounts/signin/birth_date.h"
#include "engine/engine.h"
#include "ui/popups/user_uploading_popup.h"

namespace {

constexpr char EDITOR[] = "V2UserProfileEditorPopup";

// Asks the server directly, so a value that was changed only in the app does not pass.
Ref<UserSelfProfileData> OnServer(Harness& app) {
  return app.server.Get<Ref<UserSelfProfileData>>(Town::MAYA, "/v1/Me");
}

SnapWheel* WheelOf(const QString& name) { return Objects::GetComponent<SnapWheel>(Objects::Find(name)); }

TEST(ProfileEditor, SavesOnlyWhatChanged) {
  Harness app({.user = Town::MAYA});
  app.Open(EDITOR);
  // Saving an untouched form closes the editor without a request.
  app.Tap("Save", 1);
  EXPECT_FALSE(app.IsOpen(EDITOR));
  EXPECT_EQ(app.http.Count("/Me/Values"), 0);

  app.Open(EDITOR);
  app.Fill("Name", "Zoë & Co");
  app.Fill("User name", "Zoe.99");
  app.Tap("Other");
  app.Tap("Birth date");
  // The wheels are indexed from zero: month 1 is February, day 2 is the 3rd, and year 50 is fifty
  // years before the current one, which gives the date expected below.
  WheelOf("Month")->Select(1);
  WheelOf("Day")->Select(2);
  WheelOf("Year")->Select(50);
  app.Tap("Confirm");
  app.Tap("Birth date");  // picking the same date again keeps the change
  app.Tap("Confirm");
  app.Tap("Save", 1);

  const auto saved = OnServer(app);
  EXPECT_EQ(saved->name, "Zoë & Co");
  // The user name is stored in lower case, while the name keeps its accent and its ampersand.
  EXPECT_EQ(saved->handle, "zoe.99");
  EXPECT_EQ(saved->gender, "Other");
  EXPECT_EQ(BirthDate::Parse(saved->birthdate), QDate(Time::Now().toLocalTime().date().year() - 50, 2, 3));
}

TEST(ProfileEditor, RefusesBadAndTakenUserNames) {
  Harness app({.user = Town::MAYA});
  app.Open(EDITOR);
  // One name too short, one too long, and one with an underscore; each disables the button before
  // anything is sent.
  for (const char* userName : {"abc", "abcdefghijk", "ab_cd"}) {
    app.Fill("User name", userName);
    EXPECT_FALSE(app.Find("Save")->isEnabled()) << userName;
  }
  app.Fill("User name", "layla");
  app.Tap("Save", 1);
  EXPECT_TRUE(app.Sees("This username is already taken."));
  EXPECT_TRUE(app.IsOpen(EDITOR));

  app.Step(5);
  // Holding the answer lets the editor close first, so the warning must still appear when the
  // refusal arrives afterwards.
  app.http.Hold("property=handle");
  app.Tap("Save", 1);
  EXPECT_FALSE(app.IsOpen(EDITOR));
  app.http.ReleaseHeld();
  EXPECT_TRUE(app.SeesSoon("This username is already taken.", 1));
}

TEST(ProfileEditor, UploadsASquarePictureAndLeavesNoIndicator) {
  Harness app({.user = Town::MAYA});
  // Wider than high on purpose: the upload must be a square with the length of the shorter side,
  // 200.
  QImage photo(300, 200, QImage::Format_RGB32);
  photo.fill(Qt::red);
  app.platform.gallery.images = {app.DataDir() + "/photo.png"};
  photo.save(app.platform.gallery.images[0]);

  app.Open(EDITOR);
  app.Tap("Change picture");
  app.Tap("LIBRARY");
  app.http.Hold("/Me/Avatar");
  app.Tap("Save", 1);
  EXPECT_FALSE(app.IsOpen(EDITOR));
  EXPECT_EQ(QImage::fromData(app.http.Last("/Me/Avatar").body).size(), QSize(200, 200));
  // The indicator outlives the editor while the request is held, and goes once it is answered.
  EXPECT_EQ(app.All<UserUploadingPopup>().Count(), 1);
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_EQ(app.All<UserUploadingPopup>().Count(), 0);
}

TEST(BirthdayPicker, OffersOnlyDatesThatHaveBeen) {
  Harness app;
  // A fixed date makes the limits of the wheels known: nothing after 30 March 2027 may be offered.
  Engine::Current().SetNow(QDateTime(QDate(2027, 3, 30), QTime(12, 0)));
  app.Open(BirthdayPickerArgs{"2000-12-31"});
  EXPECT_EQ(WheelOf("Day")->SelectedIndex(), 30);

  // Index 100 is 2027 itself. Only January to March remain, so December falls back to March (index
  // 2), and the days end at the 30th.
  WheelOf("Year")->Select(100);
  EXPECT_EQ(WheelOf("Month")->Count(), 3);
  EXPECT_EQ(WheelOf("Month")->SelectedIndex(), 2);
  EXPECT_EQ(WheelOf("Day")->Count(), 30);
  WheelOf("Month")->Select(1);
  // February 2027 has 28 days, so the 30th falls back to the 28th, index 27.
  EXPECT_EQ(WheelOf("Day")->SelectedIndex(), 27);
}

TEST(PhoneVerification, VerifiesANumberOfAnotherCountry) {
  Harness app({.user = Town::MAYA});
  app.Open(EDITOR);
  app.Tap("Phone");
  app.Fill("Phone number", "123");
  app.Tap("Continue");
  EXPECT_TRUE(app.Sees("The phone number looks incorrect"));

  app.Tap("Country");
  EXPECT_TRUE(app.Sees("United States"));
  app.Fill("Search", "germ");
  app.Tap("Germany");
  app.Tap("Confirm");
  app.Fill("Phone number", "15123456789");
  EXPECT_TRUE(app.Sees("1512 3456789"));
  app.Tap("Continue");
  // The country's 49 is put before the number without a plus sign, and the space from the grouping
  // is sent as well.
  EXPECT_EQ(app.http.Last("/Me/Phone/Code").body, R"({ "CountryIso2AlphaCode":"DE", "PhoneNumber":"491512 3456789"})");

  // Three digits are too few to enable the button; four enable it, and the wrong code is then
  // refused.
  app.Fill("Verification code", "123");
  EXPECT_FALSE(app.Find("Verify")->isEnabled());
  app.Fill("Verification code", "1234");
  app.Tap("Verify");
  EXPECT_TRUE(app.Sees("Incorrect verification code, please try again"));
  app.Fill("Verification code", LastCode(app));
  app.Tap("Verify");
  EXPECT_TRUE(app.Sees("491512 3456789"));

  // Opened again, the popup splits the saved number back into the country's code and the rest.
  app.Tap("Phone");
  EXPECT_TRUE(app.Sees("+49"));
  EXPECT_TRUE(app.Sees("1512 3456789"));
}

TEST(PhoneVerification, ACodeCanBeAskedForAgainAfterAFailureOrThreeMinutes) {
  Harness app({.user = Town::MAYA});
  // Only the first request fails. Opening the popup uses it up, so "Resend code" is offered at
  // once instead of after a wait.
  app.http.Refuse("/Me/Phone/Code", 500, 1);
  app.Open(PhoneVerificationArgs{.number = "12015550123", .regionCode = "US"});
  EXPECT_FALSE(app.Find("Skip"));
  app.Tap("Resend code");
  EXPECT_TRUE(app.Sees("Resending in 180s..."));
  // At 175 of the 180 seconds the button must still be missing; the 12 allowed below reach past
  // the end.
  app.Step(175);
  EXPECT_FALSE(app.Find("Resend code"));
  EXPECT_TRUE(app.SeesSoon("Resend code", 12));
}

}  // namespace
