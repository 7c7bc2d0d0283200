/*
 * Sends push notifications and deep links into a running app and checks which screen comes up,
 * which usage event is reported and how often an invitation is joined. Tests seed their walls,
 * posts and chats first, because the pushes and links carry the resulting ids. Work then advances
 * through the harness's step calls, so a check made too early would see the state before the
 * screen opened. The later tests vary the moment of arrival: as a guest, at launch, during the
 * start, before a profile exists and with the app in front.
 */
#include <QElapsedTimer>

#include "accounts/account_steps.h"
#include "chats/settings/chat_invitation.h"
#include "core/helpers/popup_paths.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/notifications/notification_content.h"
#include "core/notifications/remote_notifications_handler.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "platform/preferences.h"
#include "platform/push_services.h"
#include "support/chats.h"
#include "support/people.h"
#include "support/sample_communities.h"
#include "support/stage.h"

namespace {

using namespace Constants;
using Data = QMap<QString, QString>;

// Note the order: the last parameter goes first into the generator, ahead of the command and its
// arguments. The link system is injected, and callers create their Harness before they call this.
QString LinkTo(const QString& command, const QStringList& args, const QString& last) {
  return Inject<IDeepLinksSystem>()->GenerateLongLinkFor(last, command, args);
}

/// Checks that the screen is on top with its content, and goes back to the map.
void ExpectOpened(Harness& app, const QString& screen, const QString& text, const QString& usageEvent) {
  // The callers loop over tables, so the trace tells which row failed.
  SCOPED_TRACE(screen.toStdString());
  EXPECT_TRUE(app.SeesSoon(text));
  // The text can show while the UI is still locked, so the unlocking is awaited separately before
  // the top screen is compared.
  EXPECT_TRUE(app.StepUntil([&] { return !app.ui->IsLockedUI(); }));
  EXPECT_EQ(app.Top(), screen);
  // Other usage events may have been sent as well, so one match is enough. The record is cleared
  // afterwards, or the next row could pass on this row's event.
  EXPECT_TRUE(app.http.Sent("UsageEvents").Any([&](const auto& event) { return event.Json()["name"] == usageEvent; }));
  app.http.ForgetSent();
  app.ui->CloseAllOpenedPopupsExceptHome(true, true);
  app.Settle();
}

// Asks the server directly as Maya, whoever is signed in to the app, so Jonas can be given an
// invitation that is not his own.
QString InvitationToPhotoClub(Harness& app) {
  const auto club = Town::Community(app, "Harbour Photo Club");
  const auto invitation = app.server.Call(Town::MAYA, "GET " + Town::PathOf(club) + "/Invitation");
  return invitation["handle"].toString();
}

TEST(Dispatch, EachPushOpensItsScreen) {
  Harness app({.user = Town::MAYA});
  const auto layla = Person(app, "layla");
  const auto chat = Chats::Find(app, Chats::PIZZA);
  const auto runners = Town::Community(app, "Alder Runners");
  const QString cafe = Town::WallId("Corner Cup");
  // Jonas writes the post while Maya uses the app, so it reaches her screen from the server. Its
  // id serves below as both the post and the main post.
  const auto post = app.server.Call(Town::JONAS, "POST /v1/Walls/" + cafe + "/Posts", QJsonObject{{"text", "#zest"}});
  const QString postId = post["postId"].toString();

  // Each row holds the push's data, the screen expected on top and a text that must be seen on it.
  // An action may be given as a number or as a name, such as "OpenWall". All rows run in one app,
  // which works because ExpectOpened closes the popups after each.
  const std::tuple<Data, QString, QString> pushes[] = {
      {{{"ActionType", "100"}}, POPUP_NAME_USER_FRIENDS_PENDING_POPUP, Person(app, "sofia")->name},
      {{{"ActionType", "200"}, {"userId", layla->id}}, POPUP_NAME_USER_PROFILE, layla->name},
      {{{"ActionType", "OpenWall"}, {"wallId", cafe}}, POPUP_NAME_WALLPANEL_V2, "Corner Cup"},
      {{{"ActionType", "300"}, {"wallId", chat->id}, {"wallType", "FriendsConversation"}},
       POPUP_NAME_CONVERSATION_WALL,
       Chats::PIZZA},
      {{{"ActionType", "400"}, {"wallId", cafe}, {"postId", postId}, {"mainPostId", postId}},
       POPUP_NAME_WALLPANEL_V2,
       "#zest"},
      {{{"ActionType", "500"}, {"hashtag", "zest"}}, POPUP_NAME_HASHTAG_POST, "#zest"},
      {{{"ActionType", "600"}, {"wallId", runners->communityHomeId}}, POPUP_COMMUNITIES_BROWSE, "Alder Runners"},
      {{{"ActionType", "1000"}, {"chatId", chat->id}, {"password", chat->linkJoinPassword}},
       POPUP_NAME_CONVERSATION_WALL,
       Chats::PIZZA},
      {{{"ActionType", "603"}}, POPUP_NAME_HOMEPANEL, "Explore"}};
  for (const auto& [data, screen, text] : pushes) {
    app.OpenPush(data);
    ExpectOpened(app, screen, text, TRACK_EVENT_NAME_PUSH_NOTIF_CLICKED);
  }

  // This push is judged by where the map ends up. The latitude is awaited, since the map may need
  // several steps to get there, and the zoom is compared after that.
  app.OpenPush({{"ActionType", "101"}, {"latitude", "48.85"}, {"longitude", "2.35"}, {"zoomLevel", "15"}});
  const Inject<IWrldMapController> map;
  EXPECT_TRUE(app.StepUntil([&] { return std::abs(map->GetWrldGeoPosition().GetLatitude() - 48.85) < 0.001; }));
  EXPECT_NEAR(map->ZoomLevel(), 15, 0.01);
}

TEST(Dispatch, EachLinkOpensItsScreen) {
  Harness app({.user = Town::JONAS});
  const auto layla = Person(app, "layla");
  const QString cafe = Town::WallId("Corner Cup");
  const auto post = app.server.Call(Town::MAYA, "POST /v1/Walls/" + cafe + "/Posts", QJsonObject{{"text", "Linked"}});

  // The list is built in full, chat and invitation included, before the first link is opened. The
  // link to a post carries the post's continuation token besides its id.
  const std::tuple<QString, QString, QString> links[] = {
      {LinkTo("OpenUserProfile", {layla->id}, layla->id), POPUP_NAME_USER_PROFILE, layla->name},
      {LinkTo("OpenWallOnSpecificPost", {cafe, post["postId"].toString(), post["continuationToken"].toString()}, "u"),
       POPUP_NAME_WALLPANEL_V2, "Linked"},
      {ChatInvitationLink(*Chats::CreateLonely(app, "Secret plans")), POPUP_NAME_CONVERSATION_WALL, "Secret plans"},
      {LinkTo("InviteToCommunity", {"c"}, InvitationToPhotoClub(app)), POPUP_COMMUNITIES_ACCEPT_JOIN,
       "You are now a member of the Harbour Photo Club Community!"}};
  for (const auto& [link, screen, text] : links) {
    app.OpenLink(link);
    ExpectOpened(app, screen, text, TRACK_EVENT_NAME_DEEP_LINK_CLICKED);
  }
}

TEST(Dispatch, AGuestsInvitationOutlastsAFailedSignInAndIsJoinedOnce) {
  Harness app;
  const QString link = ChatInvitationLink(*Chats::CreateLonely(app, "Secret plans"));
  // The guest opens the same link twice with a step back between, so a join per opening would show
  // up as a count of two at the end.
  app.OpenLink(link);
  app.Back();
  app.OpenLink(link);
  app.Tap("Log in");
  LogIn(app, Town::JONAS, "not the password");
  // The failed sign-in must neither join the chat nor use up the invitation, which the second
  // sign-in still needs.
  EXPECT_EQ(app.http.Count("/Join"), 0);

  app.Step(5);
  LogIn(app, Town::JONAS);
  // The extra time lets a second join happen, if there were one, before the count is taken.
  app.Step(3);
  EXPECT_EQ(app.http.Count("/Join"), 1);
  EXPECT_EQ(app.Top(), POPUP_NAME_CONVERSATION_WALL);
  EXPECT_TRUE(app.Sees("Secret plans"));
  EXPECT_FALSE(app.ui->IsLockedUI());
}

TEST(Dispatch, AnInvitationThatLaunchesTheAppIsJoinedOnce) {
  Harness app({.user = Town::JONAS});
  // The extras are set before Start, so the app finds the push waiting when it launches instead of
  // receiving it later.
  app.platform.push.launchExtras = {
      {"ActionType", "1001"}, {"communityId", "c"}, {"handle", InvitationToPhotoClub(app)}};
  app.Start();
  app.Step(5);
  EXPECT_EQ(app.Top(), POPUP_COMMUNITIES_ACCEPT_JOIN);
  EXPECT_EQ(app.http.Count("CommunityInvitations/Accept"), 1);
}

TEST(Dispatch, WhatComesWhileTheAppStartsOpensOnceEachInOrder) {
  Harness app({.user = Town::MAYA});
  // Guards the premise: if the harness had already run past the start, the test would pass without
  // touching what it is about.
  ASSERT_LT(Time::Elapsed(), 3);
  const auto layla = Person(app, "layla");
  // Raises the event straight on the service and does not step, so all three messages arrive
  // before the app can work on any of them.
  const auto push = [](const Data& data) {
    Inject<IPushService>()->onMessage.Raise({RemoteNotification{"Tirvo", "News"}, data, true});
  };
  push({{"ActionType", "500"}, {"hashtag", "zest"}});
  app.platform.OpenLink(LinkTo("OpenUserProfile", {layla->id}, layla->id));
  push({{"ActionType", "OpenWall"}, {"wallId", Town::WallId("Corner Cup")}});
  app.Step(5);

  const auto events = app.http.Sent("UsageEvents");
  // The clicks are reported as the messages are handled, so their sequence shows the order: push,
  // link, push. Unrelated usage events are filtered out.
  QStringList clicked;
  for (const auto& event : events) {
    const QString name = event.Json()["name"].toString();
    if (name == TRACK_EVENT_NAME_PUSH_NOTIF_CLICKED || name == TRACK_EVENT_NAME_DEEP_LINK_CLICKED) clicked << name;
  }
  EXPECT_EQ(clicked, QStringList({TRACK_EVENT_NAME_PUSH_NOTIF_CLICKED, TRACK_EVENT_NAME_DEEP_LINK_CLICKED,
                                  TRACK_EVENT_NAME_PUSH_NOTIF_CLICKED}));
  // The last message ends on top, and the two earlier screens stay open beneath it.
  EXPECT_EQ(app.Top(), POPUP_NAME_WALLPANEL_V2);
  EXPECT_TRUE(app.IsOpen(POPUP_NAME_HASHTAG_POST) && app.IsOpen(POPUP_NAME_USER_PROFILE));
}

TEST(Dispatch, BeforeAnyProfileAFriendRequestPushOpensNothingAndAButtonReportsNobody) {
  Harness app({.user = Town::MAYA});
  // Both sources of a profile are closed: the saved one is deleted before the start, and the
  // server's answer is held back.
  Inject<IPreferences>()->DeleteKey(IUserProfile::MYSELF_PROFILE_SAVE_NAME);
  Inject<IPreferences>()->Save();
  app.http.Hold("GET /v1/Me$");
  app.Start();
  // Without this the rest would prove nothing, as a profile would be there.
  ASSERT_FALSE(app.profile->UserInfo());
  app.OpenPush({{"ActionType", "100"}});
  EXPECT_EQ(app.Top(), POPUP_NAME_HOMEPANEL);

  QQuickItem* button =
      LoadQml(R"(PrimaryButton { TrackEventOnButtonClick { eventID: "Counted tap" } })", Engine::Current().Canvas());
  app.Step();
  Objects::GetComponent<Button>(button)->Click();
  app.Settle();
  const auto tapped = app.http.Last("UsageEvents").Json();
  EXPECT_EQ(tapped["name"].toString(), "Counted tap");
  // A missing key also reads as an empty string, so either form counts as nobody.
  EXPECT_EQ(tapped["properties"].toObject()["userId"].toString(), "");
  // The held answer was merely late: once released, the profile still loads.
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_TRUE(app.profile->Loaded());
}

TEST(Dispatch, APushThatArrivesInFrontOpensWhenItsBannerIsTapped) {
  Harness app({.user = Town::MAYA});
  // Gets past the start first, so that the push meets an app already in front.
  app.Step(3);
  app.platform.push.Receive({{"ActionType", "500"}, {"hashtag", "coffee"}});
  app.Settle();
  // Arrival alone leaves the home panel on top; the tap is what opens the hashtag.
  EXPECT_EQ(app.Top(), POPUP_NAME_HOMEPANEL);
  app.platform.notifications.TapLast();
  app.Settle();
  EXPECT_EQ(app.Top(), POPUP_NAME_HASHTAG_POST);
}

TEST(Dispatch, APushWithAHundredThousandKeysTakesNoLongerThanItsSize) {
  Harness app({.user = Town::MAYA});
  app.Step(3);
  Data data{{"ActionType", "500"}, {"hashtag", "coffee"}};
  // The map is filled before the clock starts, so the measured time is that of receiving the push.
  // The two meaningful keys must still be found among the rest, which the tap at the end confirms.
  for (int key = 0; key < 100'000; ++key) data.insert(QString("key%1").arg(key), "value");
  QElapsedTimer clock;
  clock.start();
  app.platform.push.Receive(data);
  // It takes about a second under the sanitizers, and took more than four minutes while it grew with the square.
  EXPECT_LT(clock.elapsed(), 30'000);
  app.Settle();
  app.platform.notifications.TapLast();
  app.Settle();
  EXPECT_EQ(app.Top(), POPUP_NAME_HASHTAG_POST);
}

}  // namespace
