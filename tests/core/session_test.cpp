/*
 * Runs the app against the harness's server to test how sessions, profile and notifications get
 * through restarts and failing answers. A case starts as a guest or a member, prepares refusals,
 * held requests or set answers, and lets time pass with Step or Settle before it looks at the
 * requests sent and the state reached. The token requests are the common thread: their count and
 * form fields show whether tokens were reused, refreshed or replaced by a guest's. Where the
 * start's own requests would disturb a count, ForgetSent drops them first.
 */
#include <QWebSocket>

#include "core/session/sessions_manager.h"
#include "engine/engine.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace {

constexpr auto TOKEN = "POST /connect/token";

// Moves the clock 2900 seconds on and asks for a refresh without waiting for it: the caller has to
// step or settle the app before the new tokens are there.
void LetTokensAge(Harness& app) {
  Engine::Current().SetNow(Time::Now().addSecs(2900));
  app.auth->RefreshTokenIfNeeded();
}

// Takes what stands between name= and the next &: deviceId in a=1&deviceId=5&b=2 gives 5. The
// value stays percent-encoded, and a missing name gives an empty text.
QString FormField(const SentRequest& request, const QString& name) {
  return QString(request.body).section(name + '=', 1).section('&', 0, 0);
}

TEST(Session, AFirstStartMakesAGuestWhoseSealedTokensServeTheNextStart) {
  Harness app;
  EXPECT_TRUE(app.auth->IsAnonymous());
  EXPECT_EQ(FormField(app.http.Last(TOKEN), "grant_type"), "deviceid");
  EXPECT_EQ(app.http.Count("POST /v1/Sessions/Start"), 1);
  EXPECT_EQ(app.profile->UserId(), EMPTY_GUID);
  const QString token = app.auth->Credentials()->access_token;
  EXPECT_FALSE(Inject<IPreferences>()->GetString("CredentialsData").contains(token));

  // The restart ends the session of the first run and reads the tokens back, so the count of token
  // requests stays at 1.
  app.Start();
  EXPECT_EQ(app.http.Count("POST /v1/Sessions/End"), 1);
  EXPECT_EQ(app.http.Count(TOKEN), 1);
  EXPECT_EQ(app.auth->Credentials()->access_token, token);
  EXPECT_FALSE(app.log.Contains(token));
}

TEST(Session, OldTokensAreRefreshedOnceAndAFailingServerNeverLocksTheApp) {
  Harness app({.user = Town::MAYA});
  app.http.ForgetSent();
  app.http.Refuse(TOKEN, 503, 2);
  LetTokensAge(app);
  // A refresh is already under way, so this second call must not send another request.
  app.auth->RefreshTokenIfNeeded();
  app.Step(1);
  EXPECT_EQ(app.http.Count(TOKEN), 1);
  EXPECT_FALSE(app.ui->IsLockedUI());
  app.Step(7);
  EXPECT_EQ(app.http.Count(TOKEN), 3);
  EXPECT_EQ(app.auth->State(), AuthState::CredentialsSucceeded);
  EXPECT_FALSE(app.auth->IsAnonymous());
}

TEST(Session, EachRefreshKeepsTheNewRefreshTokenForTheNextOneAndTheNextStart) {
  Harness app({.user = Town::MAYA});
  const QString first = app.auth->Credentials()->refresh_token;
  LetTokensAge(app);
  app.Settle();
  const QString second = app.auth->Credentials()->refresh_token;
  EXPECT_NE(second, first);
  app.Start();
  EXPECT_EQ(app.auth->Credentials()->refresh_token, second);
  // The server ends the sign-in of a refresh token that comes back, so a stale one would log out here.
  app.http.ForgetSent();
  // The restart set the clock back to the first refresh.
  LetTokensAge(app);
  // The first call only reached the moment at which the current tokens were issued; this one goes
  // 2900 seconds past it.
  LetTokensAge(app);
  app.Settle();
  EXPECT_EQ(FormField(app.http.Last(TOKEN), "refresh_token"), PercentEncode(second));
  EXPECT_FALSE(app.auth->IsAnonymous());
  EXPECT_NE(app.auth->Credentials()->refresh_token, second);
}

TEST(Session, ARefusedRefreshStartsOverAsAGuestWithNothingOfTheMember) {
  Harness app({.user = Town::MAYA});
  ASSERT_FALSE(app.profile->FavoriteWallData().empty());
  const QString device = FormField(app.http.Last(TOKEN), "deviceId");
  app.http.ForgetSent();
  app.http.Refuse(TOKEN, 401, 1);
  LetTokensAge(app);
  app.Step(1);
  const auto grants = app.http.Sent(TOKEN);
  // Grant 0 is the refused refresh, grant 1 the guest sign-in with the member's device id, and
  // grant 2 the next try with a new one.
  EXPECT_EQ(FormField(grants[1], "deviceId"), device);
  EXPECT_NE(FormField(grants[2], "deviceId"), device) << "the server reserves a member's device id";
  EXPECT_TRUE(app.auth->IsAnonymous());
  EXPECT_EQ(app.http.Count("POST /v1/Sessions/Start"), 1);
  EXPECT_TRUE(app.profile->FavoriteWallData().empty());
  EXPECT_TRUE(app.profile->Friends().empty());
}

TEST(Session, AStoppedServerBringsOneNoticeAndAMemberGoesOnWhenItIsBack) {
  Harness app({.user = Town::MAYA});
  app.server.Stop();
  app.Start();
  app.Step(31);
  // The member's data is still there with the server stopped, so a dead connection does not end
  // the sign-in.
  EXPECT_EQ(app.profile->UserInfo()->email, Town::MAYA);
  EXPECT_TRUE(app.Sees("Ooops"));
  app.server.Start();
  app.Back();
  EXPECT_FALSE(app.Sees("Ooops"));
  app.profile->Reload(true, true, true);
  app.Step();
  EXPECT_TRUE(app.profile->Loaded());
}

TEST(Profile, APassingFaultAtTheStartKeepsTheMemberAndTheLoadIsTriedAgain) {
  Harness app({.user = Town::MAYA});
  // An error status, no status, an error object, an array and a cut-off object: none of them gives
  // a profile, but none says that the tokens are bad either.
  const std::pair<QByteArray, int> answers[] = {
      {"", 500}, {"", 0}, {R"({"error":"Refused"})", 200}, {"[1, 2]", 200}, {R"({"id":)", 200}};
  for (const auto& [body, status] : answers) {
    SCOPED_TRACE(body.toStdString() + " " + std::to_string(status));
    // The answer is used once, so the next try meets the real server.
    app.http.Answer("GET /v1/Me$", body, status, 1);
    app.Start();
    EXPECT_FALSE(app.auth->IsAnonymous());
    EXPECT_EQ(app.profile->UserInfo()->email, Town::MAYA);
    EXPECT_TRUE(app.Sees("Unable to connect to Tirvo securely"));
    EXPECT_TRUE(app.StepUntil([&] { return app.profile->Loaded(); }, 3));
  }
}

TEST(Profile, OnlyARefusalOfTheTokensLogsOut) {
  Harness app({.user = Town::MAYA});
  app.http.ForgetSent();
  app.http.Refuse("GET /v1/Me$", 401, 1);
  app.profile->Reload(false, false, false);
  app.Settle();
  EXPECT_EQ(app.http.Count(TOKEN), 1) << "the tokens are renewed";
  EXPECT_TRUE(app.profile->Loaded());

  // Two refusals are needed: the first leads to renewed tokens, the second hits the load made with
  // them.
  app.http.Refuse("GET /v1/Me$", 403, 2);
  app.profile->Reload(false, false, false);
  app.Settle();
  EXPECT_TRUE(app.auth->IsAnonymous()) << "the server refuses fresh tokens too";

  app.SignIn();
  app.http.Refuse("GET /v1/Me$", 401, 1);
  app.http.Refuse(TOKEN, 400, 1);
  app.profile->Reload(false, false, false);
  app.Settle();
  EXPECT_TRUE(app.auth->IsAnonymous());
}

TEST(Profile, AReloadWaitsForSavesAndANewPictureLoadsBesideIt) {
  Harness app({.user = Town::MAYA});
  QImage red(40, 40, QImage::Format_RGB32);
  red.fill(Qt::red);
  // While the save is held the upload still settles, but the reload has to wait, as it could
  // otherwise bring back the old name.
  app.http.Hold("Me/Values");
  app.profile->SaveUserValue("name", "Maya%20M");
  const auto upload = app.profile->SetProfilePicture(red);
  app.profile->LoadNow(false, false, false);
  app.Settle();
  EXPECT_TRUE(upload.IsSettled());
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_EQ(app.profile->UserInfo()->name, "Maya M");
  EXPECT_TRUE(app.profile->ProfilePictureLoaded());
  // The server writes pictures anew, so JPEG may shift a colour a little.
  const QColor shown = app.profile->GetProfilePicture().pixelColor(5, 5);
  EXPECT_TRUE(shown.red() > 245 && shown.green() < 10 && shown.blue() < 10) << qPrintable(shown.name());
}

TEST(Profile, ContactsLoseTheirEscapesAndStayValid) {
  Harness app({.user = Town::MAYA});
  app.platform.addressBook.contacts = {{"Al \"Ace\"\tB\\", {"+1 555"}, {}}};
  app.profile->GetAndUploadContacts();
  app.Settle();
  // The tab leaves a t behind: written as \t it loses only its backslash, while the quotes go
  // together with theirs.
  EXPECT_EQ(app.http.Last("POST /v1/Me/Contacts").body,
            R"([{"Name":"Al AcetB","PhoneNumbers":["+1 555"],"Emails":[]}])");
}

TEST(Notifications, MalformedOnesAreDroppedAndSecretsStayOutOfEventsAndLogs) {
  Harness app({.user = Town::MAYA});
  app.http.ForgetSent();
  // A push without an action, one with an unknown action, one whose latitude is no number, then
  // two links that cannot be used: none may leave a usage event.
  app.OpenPush({{"wallId", "w"}});
  app.OpenPush({{"ActionType", "Dance"}});
  app.OpenPush({{"ActionType", "101"}, {"latitude", "nan"}, {"longitude", "1"}, {"zoomLevel", "17"}});
  app.OpenLink("https://tirvo.example/InviteToChat/c/***");
  app.OpenLink("https://tirvo.example/InviteToCommunity/c");
  EXPECT_EQ(app.http.Count("UsageEvents"), 0);

  app.OpenLink("https://tirvo.example/1000/" + NewGuid() + "/c2VjcmV0Pz8%2F");
  EXPECT_TRUE(app.Sees("Cannot proceed invitation request"));
  EXPECT_FALSE(app.ui->IsLockedUI());
  EXPECT_THAT(app.http.Last("/Join").headers,
              testing::Contains(std::pair<QByteArray, QByteArray>("secureString", "secret???")));
  const QJsonObject event = app.http.Last("UsageEvents").Json();
  EXPECT_EQ(event["name"], "Deep Link Clicked");
  // QJsonObject lists its keys in sorted order. The secret travels in a header and must not be
  // among them.
  EXPECT_EQ(event["properties"].toObject().keys(), QStringList({"ActionType", "chatId"}));
  EXPECT_FALSE(app.log.Contains("secret"));
}

TEST(Notifications, PushesReachTheDeviceThatHoldsTheSealedKeyAndNoOneWithWhatIsStoredInTheClear) {
  // Started by hand, so that realPush is set before the app runs.
  Harness app({.user = Town::MAYA, .start = false});
  app.platform.realPush = true;
  app.Start();
  const QString chat = app.server.Call(Town::JONAS, "GET /v1/Conversations")[0]["id"].toString();
  const auto heard = [&] { return !app.platform.notifications.scheduled.empty(); };
  // The socket is turned away until the token is registered, and tries again every few seconds.
  for (int attempt = 0; attempt < 10 && !heard(); ++attempt) {
    // Each attempt posts anew, as a post made before the socket is accepted may not reach the
    // device.
    app.server.Call(Town::JONAS, "POST /v1/Walls/" + chat + "/Posts", QJsonObject{{"text", "Ahoy"}});
    (void)app.WaitUntil(heard, 1);
  }
  ASSERT_TRUE(heard());
  EXPECT_THAT(app.platform.notifications.scheduled[0].text.toStdString(), testing::HasSubstr("Ahoy"));

  const QString token = Inject<IPreferences>()->GetString("PushNotificationToken");
  ASSERT_FALSE(token.isEmpty());
  QWebSocket eavesdropper;
  QNetworkRequest request(QUrl(QString(app.server.Url()).replace("http", "ws") + "/push?channel=" + token));
  request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
  bool wasOpened = false;
  QObject::connect(&eavesdropper, &QWebSocket::connected, [&] { wasOpened = true; });
  eavesdropper.open(request);
  // Both parts matter: a connection that never opened is unconnected too, and would not show that
  // it was closed after opening.
  EXPECT_TRUE(app.WaitUntil([&] { return wasOpened && eavesdropper.state() == QAbstractSocket::UnconnectedState; }));
}

TEST(Notifications, EachMemberRegistersTheDeviceOnce) {
  Harness app;
  EXPECT_EQ(app.http.Count("Me/Devices"), 0);
  app.SignIn(Town::MAYA);
  app.Start();
  // The restart adds no registration for the same member; only the other member's sign-in brings
  // the count to 2.
  EXPECT_EQ(app.http.Count("Me/Devices"), 1);
  app.SignIn(Town::JONAS);
  EXPECT_EQ(app.http.Count("Me/Devices"), 2);
}

}  // namespace
