/*
 * Plays through popups and the guided tour of the map app as a user would. Each test builds its
 * own Harness, sets up any special server replies through app.http ahead of the requests that need
 * them, then opens popups and taps. Results are read from the visible text, the popup on top and
 * the requests sent.
 */
#include <QFile>

#include "core/screens/records/map_screens.h"
#include "map/popups/web_view.h"
#include "map_app.h"

TEST(About, EverySeventhTapSwitchesLiveVideo) {
  Harness app({.user = Town::MAYA});
  app.Open("V2AboutPopup");
  // Returns the running total of posts, not those of this call: six taps give 0, the seventh 1,
  // and seven more 2, as a refused post counts too.
  const auto tapVersion = [&](int times) {
    for (int i = 0; i < times; ++i) app.Tap("Version", 0.1);
    return app.http.Count("POST .*/Me/Values");
  };
  EXPECT_EQ(tapVersion(6), 0);
  EXPECT_EQ(tapVersion(1), 1);
  EXPECT_TRUE(app.SeesSoon("Influencer mode disabled"));

  app.Step(5);
  app.http.Refuse("POST .*/Me/Values");
  EXPECT_EQ(tapVersion(7), 2);
  EXPECT_EQ(app.http.Last("/Me/Values").Query("value"), "true");
  // The refused post asked for true, so the profile has to keep the false that the first switch
  // left.
  EXPECT_FALSE(app.profile->UserInfo()->liveVideoEnabled);
}

TEST(WebPage, ShowsAPackagedPageUnlessClosedFirst) {
  Harness app;
  const QString copy = app.DataDir() + "/help.html";
  app.Open(WebViewArgs{"help.html", "Help"});
  app.Step(0.6);
  app.Back(1);
  EXPECT_FALSE(QFile::exists(copy));

  // The ../../ must not lead out of the data folder: the copy is expected at the same path as for
  // the plain name.
  app.Open(WebViewArgs{"../../help.html", "Help"});
  EXPECT_TRUE(app.StepUntil([&] { return app.All<WebView>().front()->property("html").toString().contains("Pins"); }));
  EXPECT_TRUE(QFile::exists(copy));
  app.Back();

  app.Open(WebViewArgs{"missing.html", "Help"});
  EXPECT_TRUE(app.SeesSoon("This page could not be loaded."));
}

TEST(Leaderboard, GivesTrophiesOnlyToAFinalResult) {
  Harness app;
  const auto open = [&](bool isFinal) {
    const QJsonObject state{{"name", "Maine"}, {"score", "7"}};
    // 26 hours and 5 minutes, or 93,900 seconds, which the popup splits into 1 d, 2 h, 5 m.
    const QJsonObject board{{"lastUpdate", Time::Now().addSecs(-(26 * 60 + 5) * 60).toString(Qt::ISODate)},
                            {"isFinalResult", isFinal},
                            {"data", QJsonArray{state, state, state, state}}};
    app.http.Answer("/Leaderboard", QJsonDocument(board).toJson());
    app.Open("V2StateLeaderboardPopup");
  };
  open(false);
  EXPECT_TRUE(app.Sees("1."));
  EXPECT_TRUE(app.Sees("Last Updated 1 d, 2 h, 5 m ago"));
  app.Back();

  open(true);
  // In a final result third place shows no number while fourth keeps its own, so the board needs
  // at least four rows.
  EXPECT_FALSE(app.Find("3."));
  EXPECT_TRUE(app.Sees("4."));
  EXPECT_TRUE(app.Sees("Congratulations to the winners!"));
  app.Back();

  app.http.Refuse("/Leaderboard");
  app.Open("V2StateLeaderboardPopup");
  EXPECT_TRUE(app.Sees("Cannot get leaderboard data"));
}

TEST(MoreMenu, NeedsANameAndInvitesFriends) {
  Harness app({.start = false});
  // Held before Start, so that the token request is still unanswered when the popups open.
  app.http.Hold("/connect/token");
  app.Start();
  app.Open("V2AboutPopup")->Close();
  app.Open("V2MorePopup")->Close();
  EXPECT_TRUE(app.Sees("There is no internet connection or bad network"));

  app.http.ReleaseHeld();
  app.Step(5);
  app.SignIn();
  app.Open("V2MorePopup");
  app.Tap("Invite friends");
  const QJsonObject event = app.http.Last("/UsageEvents").Json();
  EXPECT_EQ(event["name"], "Share Clicked");
  EXPECT_EQ(event["properties"], QJsonObject({{"ShareType", "Profile"}, {"ProfileId", app.profile->UserId()}}));
  EXPECT_FALSE(app.IsOpen("V2MorePopup"));
}

TEST(GuidedTour, TheFirstTouchOverTheBareMapBringsTheHomeScreen) {
  Harness app;
  app.ui->CloseAllOpenedPopups(false);
  app.Settle();
  app.Open("UserActionHandler");
  app.Tap(QPointF(540, 1200));
  EXPECT_EQ(app.Top(), "V3HomePanel");
  EXPECT_FALSE(app.IsOpen("UserActionHandler"));
}

TEST(GuidedTour, PointsOutEachControlAndEnds) {
  Harness app;
  app.Open("Tutorial/HomeTutorial");
  app.Tap("Next");
  // The highlighted item is compared by its place on screen, so it need not be the button itself.
  auto* focus = app.ui->CurrentPopup()->property("maskFocus").value<QQuickItem*>();
  const QPointF spot = RectTransform(focus).ScreenPosition();
  EXPECT_TRUE(RectTransform(Objects::Find("Plus button")).Contains(spot));
  app.Tap("Next");
  app.Tap("Next");
  EXPECT_EQ(app.Top(), "V3HomePanel");
}
