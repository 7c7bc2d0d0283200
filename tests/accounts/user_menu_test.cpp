/*
 * Tests the user menu with its inbox of notifications, the inbox screen and the guest's menu. A
 * notification carries an action type and string parameters, and a tap on its row turns these into
 * a screen, a comment or a place on the map, or leaves the menu open where they do not fit.
 * Several tests hand the menu records that they make themselves, with ids taken from the test data
 * so that the targets exist.
 */
#include "accounts/account_steps.h"
#include "accounts/settings/user_menu_popup.h"
#include "core/helpers/bundle_version.h"
#include "core/map/wrld_map_helper.h"
#include "engine/widgets/dynamic_text_size.h"
#include "engine/widgets/picture.h"
#include "support/town_feed.h"

namespace {

using Notifications = NotificationInbox::Notifications;
using enum NotificationActionType;

constexpr char MENU[] = "V3UserMenuPopup";

Ref<UserNotificationData> Entry(NotificationActionType type, const QMap<QString, QString>& parameters = {}) {
  return MakeRef(UserNotificationData{.notificationActionType = type, .text = "News", .parameters = parameters});
}

void Receive(Harness& app, UserMenuPopup* menu, const Notifications& notifications) {
  // Hands the event straight to the popup, with no sender, so that no message from the server is
  // needed.
  menu->OnEvent(nullptr, "OnReceiveNewNotifications", UserNotificationListEventArgs{notifications});
  app.Settle();
}

TEST(UserMenu, TheInboxFollowsWhatArrivesAndLowersTheMenuWhenDragged) {
  Harness app({.user = Town::MAYA});
  auto* menu = app.Open<UserMenuPopup>(UserMenuArgs{.notifications = Notifications()});
  EXPECT_TRUE(app.Sees("No notifications yet."));
  Receive(app, menu, Notifications(20, Entry(DisplayOnly)));
  EXPECT_FALSE(app.Find("No notifications yet."));
  EXPECT_TRUE(app.Sees("Tirvo"));

  app.Drag({500, 1600}, {500, 2000}, 0.3, 1);
  EXPECT_FALSE(app.Find("Log out"));
  app.Tap("Show or hide the menu");
  EXPECT_TRUE(app.Sees("Log out"));
  const QPointF handle = app.PointOf(app.Find("Show or hide the menu"));
  // The drag over the inbox went down by 400 and this one on the handle goes up by 400; both must
  // hide the entries.
  app.Drag(handle, handle - QPointF(0, 400), 0.3, 1);
  EXPECT_FALSE(app.Find("Log out"));
  app.Tap("Mark all as read");
  EXPECT_EQ(app.http.Count("/ReadAll"), 1);
}

TEST(UserMenu, ARowOpensWhatItIsAbout) {
  Harness app({.user = Town::MAYA});
  const QString wall = Town::WallId("Corner Cup");
  const QString chat = app.server.Call(Town::MAYA, "GET /v1/Conversations")[0]["id"].toString();
  const QString home = app.server.Call(Town::MAYA, "GET /v1/Me/Communities")[0]["communityHomeId"].toString();
  // Rows that expect `MENU` lack what their action needs: a profile without a `userId`, and a
  // community whose `wallId` is a place's wall and not a home. `wallType` decides between the feed
  // and a conversation for the same `OpenWall`.
  const std::pair<Ref<UserNotificationData>, QString> cases[] = {
      {Entry(OpenFriendRequestsPage), "V2ProfileFriendsPanel"},
      {Entry(OpenUserProfile, {{"userId", app.profile->Friends()[0]->id}}), "V2UserProfile"},
      {Entry(OpenUserProfile), MENU},
      {Entry(OpenWall, {{"wallId", wall}}), "Feed/V3FeedViewPopup"},
      {Entry(OpenWall, {{"wallId", chat}, {"wallType", "FriendsConversation"}}), "V2ConversationsWall"},
      {Entry(OpenHashtagPosts, {{"hashtag", "coffee"}}), "V2HashTagPostPopup"},
      {Entry(CommunityNewExperience, {{"wallId", home}}), "Communities/Browse/V3CommunityBrowse"},
      {Entry(CommunityNewExperience, {{"wallId", wall}}), MENU}};
  for (const auto& [entry, screen] : cases) {
    app.Open(UserMenuArgs{.notifications = Notifications{entry}});
    QObject owner;
    // Starts as the menu, so a tap that opens nothing leaves it and matches the `MENU` rows.
    // `Once` keeps the first change of focus, and a fresh `owner` for each row ties the
    // subscription to that row.
    QString opened = MENU;
    app.ui->onChangeFocus.Once(&owner, [&](const QString& id) { opened = id; });
    app.Tap("News", 1);
    EXPECT_EQ(opened, screen);
    app.ui->CloseAllOpenedPopupsExceptHome(true, true);
    app.Settle();
  }
}

TEST(UserMenu, ARowLeadsToItsCommentOrItsPlace) {
  Harness app({.user = Town::MAYA});
  const auto press = [&](Ref<UserNotificationData> entry) {
    app.ui->CloseAllOpenedPopupsExceptHome(true, true);
    app.Settle();
    app.Open(UserMenuArgs{.notifications = Notifications{entry}});
    app.Tap("News", 4);
  };
  const auto post = PostsOf(app, "Corner Cup").front();
  const auto comments = app.server.Get<Ref<PostRootData>>(
      Town::MAYA, "/v1/Walls/" + post->wall->id + "/Posts/" + post->postId + "/Replies");
  // `mainPostId` is the post and `postId` its last reply; the reply's text on the screen shows
  // that the row led to the comment and not just to the post.
  press(Entry(OpenPostContent,
              {{"wallId", post->wall->id}, {"mainPostId", post->postId}, {"postId", comments->data.back()->postId}}));
  EXPECT_TRUE(app.SeesSoon("Save me a seat, ten minutes away!"));

  press(Entry(GoToMapLocation, {{"latitude", "48.2"}, {"longitude", "16.4"}, {"zoomLevel", "15"}}));
  // The parameters travel as strings and must arrive as numbers: `48.2`, `16.4` and `15` become
  // the location and the zoom of the map.
  EXPECT_EQ(WrldMapHelper::CurrentLocation(), LatLong(48.2, 16.4));
  EXPECT_EQ(WrldMapHelper::MapZoomLevel(), 15);
}

TEST(UserMenu, EveryEntryLeadsToAScreenAndBack) {
  Harness app({.user = Town::MAYA});
  app.Tap("Menu");
  EXPECT_TRUE(app.Sees(QString("v.") + CurrentBundleVersion::version));
  const std::pair<QString, QString> entries[] = {{"Profile", "V2UserProfile"},
                                                 {"Favorites", "V2FavoritePlacesPopup"},
                                                 {"Leaderboard", "V2StateLeaderboardPopup"},
                                                 {"More", "V2MorePopup"},
                                                 {"About", "V2AboutPopup"},
                                                 {"Help", "V2WebViewPopup"},
                                                 {"Settings", "V2NotificationSettings"},
                                                 {"Feedback", "V2SendFeedbackPopup"},
                                                 {"My communities", "Communities/V3CommunityUserMenu"},
                                                 {"Log out", "V2LogoutPopup"},
                                                 {"Delete account", "V2DeleteAccountPopup"}};
  for (const auto& [entry, screen] : entries) {
    app.Tap(entry);
    EXPECT_EQ(app.Top(), screen);
    app.Back();
    // Back from a screen may end at the menu or beyond it, so the menu is opened again only where
    // it has gone.
    if (!app.IsOpen(MENU)) app.Tap("Menu");
  }
  app.Tap("Highlights", 2);
  EXPECT_FALSE(app.IsOpen(MENU)) << "The tour needs the map in view";
}

TEST(UserMenu, AFriendRequestInTheInboxLeadsToTheRequests) {
  Harness app({.user = Town::MAYA});
  app.Tap("Menu");
  app.Tap("Show or hide the menu");
  app.Tap("Sofía Reyes wants to be your friend", 1);
  EXPECT_EQ(app.Top(), "V2ProfileFriendsPanel");
  app.Tap("Friends request (2)");
  EXPECT_TRUE(app.Sees("Sofía Reyes"));
}

TEST(UserMenu, TheInboxScreenMarksTheSameNewsReadOnce) {
  Harness app({.user = Town::MAYA});
  const Notifications news{Entry(DisplayOnly)};
  for (int visit = 0; visit < 2; ++visit) {
    // Both visits get the same records, so the second has nothing new to mark, and one `/ReadAll`
    // is all that may be sent.
    app.Open(HomeNotificationArgs{.notifications = news, .news = news});
    app.Back();
  }
  EXPECT_EQ(app.http.Count("/ReadAll"), 1);
}

TEST(UserMenu, InvitingSharesACardWithTheProfileLink) {
  Harness app({.user = Town::MAYA});
  app.Open(UserMenuArgs{});
  app.Tap("Invite friends");
  EXPECT_FALSE(app.IsOpen(MENU));
  app.Tap("Share");
  ASSERT_EQ(app.platform.share.requests.size(), 1);
  const QString text = app.platform.share.requests[0].text;
  EXPECT_TRUE(text.startsWith("To get started in TIRVO: http"));
  EXPECT_TRUE(text.contains("OpenUserProfile") && text.contains(app.profile->UserId()));
}

TEST(GuestMenu, LeadsToSignUpAndClosesForAMember) {
  Harness app;
  app.Open("V3GuestUserMenuPopup");
  app.Tap("Sign up");
  EXPECT_TRUE(app.Sees("Join Tirvo"));
  app.Back();

  app.Open("V3GuestUserMenuPopup");
  // Signs in while the guest's menu is open, since the change of user has to close it by itself.
  app.SignIn();
  app.Settle();
  EXPECT_FALSE(app.IsOpen("V3GuestUserMenuPopup"));
}

}  // namespace

TEST(UserMenu, RowIconsGrowWithTheFontScale) {
  Harness app({.user = Town::MAYA});
  app.Tap("Menu");
  auto* icon = Objects::GetComponentsInChildren<Picture>(app.Find("Log out")).front();
  const double designed = icon->implicitWidth();
  // Going to 1.5 and back to 1 shows that the size is taken from the designed width and not from
  // the last one: a width of 40 gives 60 and then 40, where scaling the last would stay at 60.
  for (const double scale : {1.5, 1.0}) {
    AppWide<DynamicTextSizeObserver>().OnTextSizeChanged.Raise(scale);
    app.Step();
    EXPECT_EQ(icon->implicitWidth(), designed * scale);
  }
}
