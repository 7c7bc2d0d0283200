/*
 * Follows whole journeys across screens, from the map, the user menu or an open post to a
 * community's home and back. What matters is the state left behind between screens: which popup is
 * on top, whether the app is still locked, and who can see what was posted. Some journeys switch
 * to a second user to look at the same community from the other side.
 */
#include "communities/community_test.h"
#include "support/composing.h"

using namespace Constants;
using CommunityJourney = CommunityTest;

TEST_F(CommunityJourney, FromTheMapToANewCommunitysHome) {
  app.Tap("New post");
  app.Step(2);
  const QPointF chips = app.PointOf(app.Find("Food"));
  // The swipes run along the row of chips, using the height of the Food chip, before Community is
  // tapped.
  for (int swipe = 0; swipe < 2; ++swipe) app.Drag({1000, chips.y()}, {100, chips.y()});
  app.Tap("Community");
  app.Tap("Continue");
  app.Fill("Name", "Swimmers");
  TapAll({"Next", "Training", "Next", "Create"});
  app.Step(3);
  EXPECT_EQ(app.Top(), POPUP_COMMUNITIES_BROWSE);
  EXPECT_TRUE(app.Sees("Training"));
  EXPECT_TRUE(app.Sees("No experiences here yet."));

  TapAll({"New experience", "Close"});
  EXPECT_TRUE(app.SeesSoon("Manage community")) << "the home comes back when no experience is made";
  app.Back();
  app.Step(3);
  app.Wheel(app.Centre(), -6);
  app.Step(3);
  app.Tap("Your community");
  EXPECT_TRUE(app.SeesSoon("Swimmers"));
}

TEST_F(CommunityJourney, PostingFromTheHomeLeavesTheAppUnlocked) {
  OpenHome("Alder Runners");
  TapAll({"Wall", "New post"});
  app.Fill(Composing::INPUT, "Who is in on Sunday?");
  app.Tap("Post");
  app.Step(5);
  EXPECT_EQ(app.http.Count("POST .*/Posts"), 1);
  // Posting may lock the app while it waits, so the lock is checked after the post has gone out
  // and time has passed.
  EXPECT_FALSE(app.ui->IsLockedUI());
  EXPECT_TRUE(app.SeesSoon("Who is in on Sunday?"));
}

TEST_F(CommunityJourney, ANewExperienceOverAnUnfinishedPostLeavesAWayBack) {
  // The unfinished post stays open beneath the home. Starting an experience must not strand the
  // user: Back leads from the home to that post again.
  app.Open(POPUP_NAME_CREATE_POST_AT_POSITION);
  OpenHome("Alder Runners");
  app.Tap("New experience");
  app.Step(2);
  EXPECT_TRUE(app.Sees("Manage community"));
  app.Back();
  EXPECT_EQ(app.Top(), POPUP_NAME_CREATE_POST_AT_POSITION);
}

TEST_F(CommunityJourney, AnExperienceForOneCircleIsSeenAndAnsweredOnlyThere) {
  const auto community = OpenHome("Alder Runners");
  // Taken before posting, so the check doesn't depend on how many experiences the sample community
  // starts with.
  const int seenBefore = Town::ExperiencesOf(app, community, Town::JONAS).Count();
  for (const QString circle : {"Marathon team", "Pacers"}) {
    TapAll({"Long run", "New experience", "Continue", "Change visibility", "Specific circles", circle, "Done", "Save"});
    app.Fill(Composing::INPUT, "For " + circle);
    app.Tap("Post");
    app.Step(5);
    // Closing everything and reopening the home lets each round start from the same place.
    app.ui->CloseAllOpenedPopupsExceptHome(true, true);
    app.Settle();
    OpenHome("Alder Runners");
  }
  const auto seen = Town::ExperiencesOf(app, community, Town::JONAS);
  // Two experiences were posted but Jonas may see just one more than before, the one for Pacers.
  ASSERT_EQ(seen.Count(), seenBefore + 1);
  EXPECT_EQ(seen.front()->text, "For Pacers");

  app.Back();
  app.SignIn(Town::JONAS);
  // The community is looked up again as Jonas, because membership and rights in the record depend
  // on the viewer.
  app.Open(CommunityBrowseArgs{.community = Town::Community(app, "Alder Runners", Town::JONAS)});
  TapAll({"For Pacers", "RSVP", "Going"});
  app.Open(CommunityExperienceAttendeesArgs{community, seen.front()});
  EXPECT_TRUE(app.Sees("Jonas Okafor"));
}

TEST_F(CommunityJourney, AStrangerJoinsFromAnExperienceAndCanThenAnswerIt) {
  OpenHome("Green Thumbs");
  // Joining happens from inside the experience, and the same screen must then offer RSVP without
  // being reopened.
  TapAll({"Open post", "Join community", "Join", "Got it"});
  EXPECT_TRUE(Town::Community(app, "Green Thumbs")->isCurrentUserMember);
  app.Step(3);
  TapAll({"RSVP", "Interested", "Attendees"});
  EXPECT_EQ(app.Top(), POPUP_COMMUNITIES_EXPERIENCE_ATTENDEES);
  app.Back();
  TapAll({"More", "Report experience"});
  EXPECT_EQ(app.http.Count("POST .*Report"), 1);
}

TEST_F(CommunityJourney, TheUserMenuLeadsToMyCommunitiesAndToOthersNearby) {
  app.Open(POPUP_NAME_USER_MENU);
  TapAll({"My communities", "Harbour Photo Club"});
  EXPECT_EQ(app.Top(), POPUP_COMMUNITIES_BROWSE);
  EXPECT_TRUE(app.Sees("Manage community"));
  app.Back();
  app.Tap("Discover communities nearby");
  // Discovering others leads to the general nearby screen and not to a community popup.
  EXPECT_EQ(app.Top(), POPUP_NAME_WALL_EXPLORE_NEARBY);
}
