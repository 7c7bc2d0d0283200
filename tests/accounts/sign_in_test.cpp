/*
 * Walks through sign-in, sign-up and password reset as a user would, by filling fields and tapping
 * labels, against a test server whose answers can be refused. The steps lie in an overlay run by
 * the `IStateMachine`. `RequireMember` opens it for a guest, while for a member it returns true,
 * and the tests use both sides of it. What must last is checked after `app.Start()`, which starts
 * the app again on the same storage, or is read straight from `LocalStorage`.
 */
#include "accounts/account_steps.h"
#include "accounts/signin/providers/social_network_apple_auth.h"
#include "core/helpers/text_helper.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/state_machine/state_machine.h"
#include "core/storage/user_credentials.h"

namespace {

// No state means no step on display, so this is how the tests know that a flow has ended, whether
// it was finished, left or broken off.
bool OverlayIsClosed() { return Inject<IStateMachine>()->State() == IStateMachine::NO_STATE; }

void StartSignUp(Harness& app, const QString& email) {
  // The result does not matter here: the call is made for the overlay that it opens for a guest.
  RequireMember();
  app.Settle();
  app.Fill("Email", email);
  app.Tap("Sign up");
}

void EnterCode(Harness& app, const QString& code) {
  app.Fill("Verification code", code);
  app.Tap("Verify");
}

TEST(SignIn, AWrongPasswordWarnsAndTheRightOneLastsOverARestart) {
  Harness app;
  OpenLogin(app);
  EXPECT_FALSE(app.Find("Continue with Apple"));
  app.Fill("Email", Town::MAYA);
  app.Key(Qt::Key_Return);
  EXPECT_FALSE(app.Find("Log in")->isEnabled());

  LogIn(app, Town::MAYA, "wrong");
  EXPECT_TRUE(app.Sees("Invalid Email or Password, Please Try Again."));
  // A refusal with status 0 brings the network warning, not the one for wrong credentials, and
  // nothing is stored. The count of 1 lets the next attempt through.
  app.http.Refuse("/connect/token", 0, 1);
  LogIn(app, Town::MAYA);
  EXPECT_TRUE(app.Sees("Please, check network connection"));
  EXPECT_FALSE(LocalStorage::Read<UserCredentials>().IsSucceed);

  // Typed in capitals, the address still signs in, and it is stored in the form of `Town::MAYA`,
  // not as typed.
  LogIn(app, Town::MAYA.toUpper());
  EXPECT_TRUE(app.SeesSoon("Welcome back " + app.profile->UserInfo()->name));
  EXPECT_TRUE(OverlayIsClosed());
  const auto stored = LocalStorage::Read<UserCredentials>();
  EXPECT_EQ(stored.Name, Town::MAYA);
  EXPECT_EQ(stored.PasswordHash, TextHelper::GetHashSHA256(DevServer::SAMPLE_PASSWORD));

  app.Start();
  EXPECT_TRUE(RequireMember());
}

TEST(SignIn, AGuestsLikeLeadsThroughTheLoginAndBackToThePost) {
  Harness app;
  Inject<WallPostsRequestSystem>()->RequestWallData(Town::WallId("Corner Cup"));
  ASSERT_TRUE(app.SeesSoon("Like"));
  app.Settle();
  app.Tap("Like");
  EXPECT_TRUE(app.Sees("Join Tirvo"));
  // A guest's tap sends nothing and is not kept for later: after the login the post is tapped
  // again, and that makes the one request.
  EXPECT_EQ(app.http.Count("POST .*/Likes"), 0);

  app.Tap("Log in");
  LogIn(app, Town::MAYA);
  ASSERT_TRUE(app.StepUntil(OverlayIsClosed));
  app.Tap("Like");
  EXPECT_EQ(app.http.Count("POST .*/Likes"), 1);
}

TEST(SignIn, TheBackKeyLeadsOutStepByStepAndScreensComeBackEmpty) {
  Harness app;
  OpenLogin(app);
  app.Fill("Email", Town::MAYA);
  app.Tap("Forgot password?");
  app.Back();
  EXPECT_TRUE(app.Sees("Welcome back"));
  EXPECT_FALSE(app.Find(Town::MAYA));
  app.Back();
  EXPECT_TRUE(app.Sees("Join Tirvo"));
  app.Back();
  EXPECT_TRUE(OverlayIsClosed());
  EXPECT_FALSE(app.platform.device.quit);
}

TEST(SignIn, GoogleReportsItsFailuresAndThenSignsIn) {
  Harness app;
  OpenLogin(app);
  const std::pair<GoogleSignInError, QString> failures[] = {
      {{.cancelled = true}, "Authentification is canceled"},
      {{.status = "NetworkError", .message = "No route"}, "NetworkError No route"}};
  // The error stays set on the platform until it is reset, so each tap in the loop meets the
  // failure of its row.
  for (const auto& [error, warning] : failures) {
    app.platform.google.error = error;
    app.Tap("Continue with Google");
    EXPECT_TRUE(app.Sees(warning));
  }
  app.platform.google.error.reset();
  app.Tap("Continue with Google");
  EXPECT_TRUE(RequireMember());
  EXPECT_EQ(LocalStorage::Read<UserCredentials>().Name, "social_type");

  app.auth->Logout();
  EXPECT_FALSE(app.platform.google.signedIn);
}

TEST(SignIn, AppleWorksOnlyWhereThePlatformHasIt) {
  Harness app;
  const Inject<ISocialNetwork> apple(ISocialNetwork::APPLE);
  const Inject<IPreferences> preferences;
  QObject owner;
  QStringList results;
  apple->OnLoggedIn.Subscribe(&owner, [&](bool success, const QString& error) { results << (success ? "in" : error); });

  apple->Login();
  // The same object logs in before and after, so support is looked up at each login and not kept
  // from the start.
  app.platform.apple.supported = true;
  apple->Login();
  EXPECT_EQ(results, QStringList({"Apple Auth: platform is not supported.", "in"}));
  EXPECT_EQ(apple->AccessData()->GrantToken(), "test-apple-token");
  EXPECT_EQ(preferences->GetString(SocialNetworkAppleAuth::AppleUserIdKey), "test-apple-user");

  apple->Logout();
  EXPECT_FALSE(apple->IsLoggedIn());
  EXPECT_FALSE(preferences->HasKey(SocialNetworkAppleAuth::AppleUserIdKey));
}

TEST(SignUp, ByEmailWithNameAndBirthDate) {
  Harness app;
  StartSignUp(app, "nonsense");
  EXPECT_TRUE(app.Sees("Invalid Email"));
  StartSignUp(app, Town::MAYA);
  EXPECT_TRUE(app.Sees("User already exist or verification error"));
  StartSignUp(app, "Ada.l@Example.com");
  EXPECT_TRUE(app.Sees("Enter the code that we sent to ada.l@example.com."));
  EnterCode(app, "x");
  EXPECT_TRUE(app.Sees("Invalid Verification Code"));
  EXPECT_FALSE(LocalStorage::Read<UserCredentials>().IsSucceed);

  // The code is spent by now, so the second try must only sign in.
  app.http.Refuse("/connect/token", 0, 1);
  EnterCode(app, LastCode(app));
  EXPECT_TRUE(app.Sees("Please, check network connection"));
  app.Tap("Verify");

  app.Fill("First name", "A");
  app.Tap("Continue");
  EXPECT_TRUE(app.Sees("Please enter a first name bigger than one character"));
  app.Fill("First name", "Ada");
  // The `&`, `=` and `%25` would change or cut the name if it went into a request's query
  // unescaped; below it must come back as `Ada & Co=100%25`.
  app.Fill("Last name", "& Co=100%25");
  app.Tap("Continue");
  app.Tap("Birth date");
  // Two notches on the year take it two years back, with month and day at their first: in 2030
  // that gives 2028-01-01.
  app.Wheel(app.PointOf(app.Find("Year")), 2);
  app.Tap("Confirm");
  const QString birthday = Format("{0}-01-01", Time::Now().toLocalTime().date().year() - 2);
  EXPECT_TRUE(app.Sees(birthday));
  app.Tap("Done");
  EXPECT_TRUE(OverlayIsClosed());

  app.Start();
  EXPECT_TRUE(RequireMember());
  EXPECT_EQ(app.profile->UserInfo()->name, "Ada & Co=100%25");
  EXPECT_TRUE(app.profile->UserInfo()->birthdate.startsWith(birthday));
}

TEST(SignUp, WithGoogleGoesOnToTheNameOfTheNewAccount) {
  Harness app;
  RequireMember();
  app.Settle();
  app.Tap("Continue with Google");
  app.Fill("First name", "Ada");
  app.Fill("Last name", "King & Co");
  app.Tap("Continue");
  app.Tap("Done");
  EXPECT_TRUE(OverlayIsClosed());
  app.Start();
  EXPECT_FALSE(app.auth->IsAnonymous());
  EXPECT_EQ(app.profile->UserInfo()->name, "Ada King & Co");
}

TEST(SignUp, TheBirthDateStepForgetsAnEarlierPick) {
  Harness app({.user = Town::MAYA});
  const Inject<IStateMachine> machine;
  machine->SetState(AuthorizationState::CompleteProfileBirthday);
  app.Settle();
  app.Tap("Birth date");
  app.Tap("Confirm");
  EXPECT_FALSE(app.Find("Choose a date"));

  machine->Stop();
  // Entered anew after `Stop`, the step must show its prompt and not the date confirmed before;
  // `Done` then sends the first day of year 1.
  machine->SetState(AuthorizationState::CompleteProfileBirthday);
  app.Settle();
  EXPECT_TRUE(app.Sees("Choose a date"));
  app.Tap("Done");
  EXPECT_EQ(app.http.Last("property=birthdate").Query("value"), "01/01/0001 00:00:00");
}

TEST(SignIn, AStateEnteredWithAnotherStatesRecordFailsWhereItIsEntered) {
  Harness app;
  const Inject<IStateMachine> machine;
  const std::pair<AuthorizationState, Args> mistakes[] = {
      {AuthorizationState::Login, Args::Of(ResetPasswordArgs{Town::MAYA})},
      {AuthorizationState::LoginResetPassword, Args::Of(EmailVerificationArgs{})},
      {AuthorizationState::EmailVerification, Args{UserSignUpData{.email = Town::MAYA}}},
  };
  for (const auto& [state, record] : mistakes) {
    SCOPED_TRACE(EnumName(state).toStdString());
    // The throw must come out of `SetState` itself, where the caller who mixed up the records is
    // still on the stack.
    EXPECT_THROW(machine->SetState(state, record), std::logic_error);
  }
}

TEST(SignUp, AProfileThatDoesNotLoadEndsTheSteps) {
  Harness app;
  RequireMember();
  app.Settle();
  // The `$` limits the refusal to the profile itself; longer paths such as `/v1/Me/Communities`
  // are still answered.
  app.http.Refuse("GET /v1/Me$", 503);
  app.Tap("Continue with Google");
  EXPECT_TRUE(app.Sees("Something went wrong, please try again"));
  EXPECT_TRUE(OverlayIsClosed());
  EXPECT_FALSE(app.ui->IsLockedUI());
}

TEST(PasswordReset, ChecksItsInputsAndSetsTheNewPassword) {
  Harness app;
  OpenLogin(app);
  app.Tap("Forgot password?");
  app.Fill("Email", "nobody@tirvo.example");
  app.Tap("Send code");
  EXPECT_TRUE(app.Sees("Cannot send reset password code. Please, check email."));
  app.Fill("Email", Town::MAYA);
  app.Tap("Send code");

  const QString code = LastCode(app);
  // The right code must stay good through the failed attempts, since the last row still uses it.
  // Five characters are turned down with another message than six that do not match, `New secret`
  // differs in case alone, and two spaces count as an empty password.
  const std::array<QString, 4> attempts[] = {
      {"12345", "new secret", "new secret", "Invalid Verification Code"},
      {code, "new secret", "New secret", "Passwords do not match"},
      {code, "  ", "  ", "The password must not be empty."},
      {"abcdef", "new secret", "new secret", "Incorrect Code, Please try entering correct code."},
      {code, "new secret", "new secret", "Password Reset successfully"}};
  for (const auto& [typedCode, password, repeated, toast] : attempts) {
    app.Fill("Verification code", typedCode);
    app.Fill("New password", password);
    app.Fill("Repeat new password", repeated);
    app.Tap("Reset password");
    EXPECT_TRUE(app.Sees(toast));
  }
  LogIn(app, Town::MAYA, "new secret");
  EXPECT_TRUE(RequireMember());
}

}  // namespace
