/*
 * Checks the member screens: answering requests, adding people, editing circles and promoting
 * admins. Most tests make one request of several fail and then compare the counts the screen
 * reports with those the server holds, since the two must agree after a partial failure. The
 * fixture remembers the community it opened, and its counting helpers rely on that.
 */
#include "communities/community_test.h"

using namespace Constants;

namespace {

struct CommunityMembers : CommunityTest {
  void OpenMembers(const QString& title) {
    // Set before the popup opens and kept for SizeOf and later lookups, so OpenMembers has to come
    // first.
    community = Town::Community(app, title);
    app.Open(CommunityMembersArgs{.community = community, .editMode = true, .listener = &opener});
  }

  void Pick(const QString& search, const QString& handle) {
    app.Fill("Search by name", search);
    // Gives the search time to bring its results before the handle is tapped.
    app.Step(1.5);
    app.Tap(handle);
  }

  int SizeOf(const QString& circle) { return Town::Circle(app, community, circle)->numOfMembers; }
  int Reported() {
    // Reads the latest report only, so an earlier one in the same test doesn't count.
    return opener.last[CommunityEvents::REFRESH_MEMBERS]
        .Get<CommunityMultipleMembersArgs>()
        .value()
        .communityMembers.Count();
  }

  Ref<CommunityData> community;
};

}  // namespace

TEST_F(CommunityMembers, AnswersRequestsAndPutsBackOneThatFailed) {
  OpenMembers("Harbour Photo Club");
  app.http.Refuse("Confirm", 500, 1);
  app.Tap("Accept");
  // The refused Accept puts its request back, so two requests still wait for an answer. Accepting
  // one and declining the other then empties the list.
  EXPECT_EQ(app.FindAll("Decline").Count(), 2);
  app.Step(5);
  TapAll({"Accept", "Decline"});
  EXPECT_FALSE(app.Find("Decline"));
  EXPECT_EQ(Reported(), 5);
  EXPECT_EQ(Town::MembersOf(app, community).Count(), 5);
}

TEST_F(CommunityMembers, ReportsOnlyThePeopleWhoWereAdded) {
  OpenMembers("Alder Runners");
  app.Tap("Add people");
  Pick("osc", "@oscar");
  // Oscar is already picked when this search finds him again; he must still be shown once.
  app.Fill("Search by name", "osca");
  app.Step(1.5);
  EXPECT_EQ(app.FindAll("@oscar").Count(), 1);
  Pick("sof", "@sofia");
  // One of the two additions fails, so the report must count only the person who got in and match
  // the stored members.
  app.http.Refuse("POST .*/Members/", 500, 1);
  app.Tap("Add selected");
  EXPECT_EQ(Reported(), 9);
  EXPECT_EQ(Town::MembersOf(app, community).Count(), 9);
}

TEST_F(CommunityMembers, ACircleLosesNobodyOverSeveralChanges) {
  OpenMembers("Alder Runners");
  TapAll({"New circle", "@theo", "Next", "Circle name"});
  app.Key(Qt::Key_Return);
  EXPECT_EQ(app.http.Count("POST .*/Circles"), 0) << "Enter creates nothing without a name";
  app.Fill("Circle name", "Sprinters");
  app.Key(Qt::Key_Return);
  app.Settle();
  TapAll({"Sprinters", "Add members", "@priya", "Add to Sprinters"});
  // The refusal falls on the removal that comes next. Theo, Priya and then Felix are added and
  // nobody is lost, which makes three.
  app.http.Refuse("POST .*/Circles/", 500, 1);
  TapAll({"Options", "Remove from circle", "Remove", "Add members", "@felix", "Add to Sprinters"});
  EXPECT_EQ(SizeOf("Sprinters"), 3);

  TapAll({"Options", "Remove from community", "Remove", "Edit circle", "Everyone", "Save"});
  // Removing one of the three from the community must also drop them from the circle, so the edit
  // that follows sends two members and doesn't bring the third back.
  EXPECT_EQ(app.http.Last("POST .*/Circles/").Json()["members"].toArray().size(), 2);
  EXPECT_EQ(Reported(), 7);
  TapAll({"Edit circle", "Delete circle", "Delete"});
  EXPECT_EQ(app.Top(), POPUP_COMMUNITIES_MEMBERS);
  EXPECT_FALSE(app.Find("Sprinters"));
}

TEST_F(CommunityMembers, ACircleStopsCountingWhoeverLeavesTheCommunity) {
  OpenMembers("Alder Runners");
  TapAll({"Pacers", "Options", "Remove from community", "Remove"});
  app.Back();
  EXPECT_TRUE(app.SeesSoon("2 member(s)"));
}

TEST_F(CommunityMembers, PromotesAndDemotes) {
  OpenMembers("Alder Runners");
  // Two people are promoted and one request is refused. Theo's fails and he stays out, while
  // Priya's still goes through, so one failure doesn't undo the rest.
  app.http.Refuse("Promote", 500, 1);
  TapAll({"Admins", "Add members", "@theo", "@priya", "Add to Admins"});
  EXPECT_TRUE(app.Sees("Server returned error"));
  EXPECT_TRUE(app.Sees("@priya"));
  EXPECT_FALSE(app.Find("@theo"));
  app.Step(5);
  TapAll({"Options", "Dismiss as admin"});
  EXPECT_FALSE(app.Find("@priya"));

  app.Back();
  // The second Options opens the same person's menu again, which must now offer the opposite
  // action.
  TapAll({"Everyone", "Options", "Make admin", "Options"});
  EXPECT_TRUE(app.Sees("Dismiss as admin"));
}

TEST_F(CommunityMembers, SettingUpMissingCirclesSavesOnceAndLeadsToEditing) {
  // The empty list is served once, so the screen first finds no circles and offers to set them up;
  // later reads get the real ones.
  app.http.Answer("GET .*/Circles$", "[]", 200, 1);
  app.Open(CommunityMembersArgs{.community = Town::Community(app, "Alder Runners")});
  EXPECT_FALSE(app.Find("New circle"));
  app.Tap("Set up");
  EXPECT_TRUE(app.Sees("New circle"));
  EXPECT_TRUE(app.Sees("Add people"));
  EXPECT_EQ(app.http.Count("POST .*/Communities/"), 1);
}

TEST_F(CommunityMembers, WithoutEditingTheCirclesTakeThePlaceOfTheButtons) {
  const auto top = [&](const QString& name) { return app.Find(name)->mapToScene({0, 0}).y(); };
  OpenMembers("Alder Runners");
  const double buttons = top("Add people");
  const double height = app.Find("Add people")->height();
  app.Back();
  app.Open(CommunityMembersArgs{.community = community});
  // Without editing, the heading must sit less than half a button's height below where the buttons
  // began, so no gap is left in their place.
  EXPECT_LT(top("Circles") - buttons, height / 2);
}
