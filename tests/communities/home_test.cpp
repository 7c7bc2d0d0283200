/*
 * Checks a community's home: which actions each viewer gets, how the list is filtered, and how
 * joining, leaving and invitation links change membership. Several tests refuse a request once to
 * show that a failure is reported and that the next attempt works. Two others send events straight
 * to the opened home, as other screens would, to check its state after repeated filling or early
 * closing.
 */
#include "communities/community_test.h"
#include "communities/home/experience_type_filter.h"
#include "posts/post_events.h"

using namespace Constants;
using CommunityHome = CommunityTest;

TEST_F(CommunityHome, OffersEachViewerTheirActions) {
  const QMap<QString, QStringList> offered{{"Alder Runners", {"Manage community", "New experience"}},
                                           {"Midnight Readers", {"Manage community"}},
                                           {"Green Thumbs", {"Join"}},
                                           {"Supper Club", {"Ask to join"}}};
  for (const QString& title : offered.keys()) {
    OpenHome(title);
    for (const QString action : {"Manage community", "New experience", "Join", "Ask to join"}) {
      // Comparing both ways catches an extra button as well as a missing one. Midnight Readers,
      // for example, must offer Manage community but not New experience.
      EXPECT_EQ(app.Find(action) != nullptr, offered[title].contains(action)) << (title + ": " + action).toStdString();
    }
    app.Back();
  }
}

TEST(CommunityGuest, IsSentToSignUp) {
  // Unlike the fixture's app, this one is started without a user, so Join must send no request.
  Harness app;
  app.Open(CommunityBrowseArgs{.community = Town::Community(app, "Green Thumbs")});
  app.Tap("Join");
  EXPECT_EQ(app.http.Count("POST .*/Join"), 0);
  EXPECT_FALSE(app.Find("Request sent"));
}

TEST_F(CommunityHome, FiltersExperiencesAndLoadsTheWallOnDemand) {
  OpenHome("Alder Runners");
  // The ending (&|$) keeps category=1 from also matching a value such as category=10. Before any
  // tap neither a type filter nor the wall may have been requested.
  EXPECT_EQ(app.http.Count("experienceTypeId|category=1(&|$)"), 0);
  app.Tap("Long run");
  EXPECT_TRUE(app.Sees("Weekend distance at talking pace"));
  EXPECT_GT(app.http.Count("experienceTypeId"), 0);
  QQuickItem* strip = Objects::Find("Experience types");
  // The strip folds to zero height on the wall, so its open height is kept to check that it comes
  // back in full.
  const double open = strip->height();
  app.Tap("Wall");
  EXPECT_GT(app.http.Count("category=1(&|$)"), 0);
  EXPECT_EQ(strip->height(), 0);
  EXPECT_FALSE(app.Find("Long run"));
  app.Tap("Experiences");
  EXPECT_EQ(strip->height(), open);
}

TEST_F(CommunityHome, TellsEachChoiceOfATypeOnceHoweverOftenTheHomeIsFilled) {
  const auto community = OpenHome("Alder Runners");
  auto* home = app.ui->FindOpenedPopup<ICustomEventListener>(POPUP_COMMUNITIES_BROWSE);
  // Each round fills the home again. If filling added another handler to a type's button each
  // time, the single tap below would be told more than once.
  for (int round = 0; round < 3; ++round)
    home->OnEvent(nullptr, CommunityEvents::DATA_CHANGED, {CommunityArgs{community}});
  app.Settle();
  int told = 0;
  app.All<ExperienceTypeFilter>().front()->onChosen.Subscribe(&opener, [&] { ++told; });
  app.Tap("Long run");
  EXPECT_EQ(told, 1);
}

TEST_F(CommunityHome, LeavesNoLoadingIconWhenClosedWhileWaitingForANewPost) {
  OpenHome("Alder Runners");
  auto* home = app.ui->FindOpenedPopup<ICustomEventListener>(POPUP_COMMUNITIES_BROWSE);
  // Announcing a new post locks the screen until the post arrives. Closing the home in between
  // must release that lock, or the app would stay blocked.
  home->OnEvent(nullptr, PostEvents::CREATE_NEW_POST.name, WallNewPostArgs{});
  EXPECT_TRUE(app.ui->IsLockedUI());
  app.ui->CloseAllOpenedPopupsExceptHome(true, true);
  app.Settle();
  EXPECT_FALSE(app.ui->IsLockedUI());
}

TEST_F(CommunityHome, JoinChangeNotificationsAndLeave) {
  const auto community = OpenHome("Green Thumbs");
  app.http.Refuse("POST .*/Join", 500, 1);
  app.Tap("Join");
  EXPECT_TRUE(app.Sees("Server returned error"));
  app.Step(5);

  // The setting is one mask holding several switches, so a change can only be sent once the
  // current mask is known. With the read refused, the tap on New posts must send nothing; on the
  // second visit the read succeeds and the tap is saved.
  app.http.Refuse("GET .*/Communities/.*/Notifications", 500, 1);
  TapAll({"Join", "Manage community", "Notifications", "New posts"});
  EXPECT_EQ(app.http.Count("POST .*/Notifications"), 0) << "the mask was never read";
  app.Back();
  app.Step(5);
  TapAll({"Notifications", "New posts"});
  EXPECT_EQ(app.http.Last("POST .*/Notifications").Json()["notification"], "119");

  app.Back();
  TapAll({"Leave", "Leave Community"});
  EXPECT_FALSE(app.IsOpen(POPUP_COMMUNITIES_BROWSE));
  EXPECT_FALSE(Town::Community(app, "Green Thumbs")->isCurrentUserMember);
  // This constructor makes a list of two equal entries, so the opener must have heard this event
  // exactly twice and no other.
  EXPECT_EQ(opener.events, QStringList(2, CommunityEvents::LEAVE_MEMBER));
}

TEST_F(CommunityHome, JoinScreenTellsARequestFromAFailure) {
  const auto community = Town::Community(app, "Supper Club");
  app.Open(CommunityJoinArgs{community});
  // The same button must lead to two different messages: an error when the server refuses, and a
  // sent request when the community wants to approve its members.
  app.http.Refuse("POST .*/Join", 503, 1);
  app.Tap("Join");
  EXPECT_TRUE(app.Sees("Server returned error"));
  app.Step(5);
  app.Tap("Join");
  EXPECT_TRUE(app.Sees("Request to join Supper Club community sent"));
  app.Step(5);

  // Here joining takes effect at once, so the screen can lead straight to the home.
  app.Open(CommunityJoinArgs{Town::Community(app, "Green Thumbs")});
  TapAll({"Join", "Open community home"});
  EXPECT_TRUE(app.Sees("Manage community"));
}

TEST_F(CommunityHome, OnlyTheLatestInvitationLinkLetsSomebodyIn) {
  OpenHome("Harbour Photo Club");
  TapAll({"Manage community", "Invite by link", "Copy link"});
  // Read now, because the second Copy link overwrites the clipboard.
  const QString oldLink = app.platform.device.clipboard;
  app.Step(5);
  TapAll({"Make a new link", "Renew Link", "Copy link"});
  const QString newLink = app.platform.device.clipboard;
  app.ui->CloseAllOpenedPopupsExceptHome(true, true);

  app.SignIn(Town::JONAS);
  // The old link goes first: after joining by the new one, Jonas would be a member whatever the
  // old link did.
  app.OpenLink(oldLink);
  EXPECT_FALSE(Town::Community(app, "Harbour Photo Club", Town::JONAS)->isCurrentUserMember);
  app.OpenLink(newLink);
  EXPECT_TRUE(app.SeesSoon("You are now a member of the Harbour Photo Club Community!"));
}
