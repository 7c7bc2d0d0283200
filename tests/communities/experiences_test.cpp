/*
 * Checks the screens around a single experience: who may see it, who attends, how a member answers
 * and who may delete it. Choices are read back from the opener's events, while the attendee tests
 * feed the app canned server answers and count the requests it makes.
 */
#include "communities/community_test.h"
#include "communities/experiences/attendee_cells.h"

using namespace Constants;
using CommunityExperiences = CommunityTest;

TEST_F(CommunityExperiences, VisibilityReportsOnlyConfirmedCircles) {
  const auto community = Town::Community(app, "Alder Runners");
  app.Open(CommunityPostPrivacyScreenArgs{&opener, community, CommunityPostVisibility::SpcecifiedCircles});
  EXPECT_EQ(app.Top(), POPUP_COMMUNITIES_CHOOSE_CIRCLE);
  // Leaving the circle chooser without Done confirms no circle, so Save has nothing valid to
  // report and the opener hears nothing.
  app.Back();
  app.Tap("Save");
  EXPECT_TRUE(opener.events.isEmpty());

  app.Open(CommunityPostPrivacyScreenArgs{&opener, community, CommunityPostVisibility::Everyone});
  TapAll({"Specific circles", "Pacers", "Done", "Save"});
  const auto chosen = opener.last[CommunityEvents::CHANGE_PRIVACY].Get<CommunityPostPrivacyArgs>().value();
  EXPECT_EQ(chosen.Privacy, CommunityPostVisibility::SpcecifiedCircles);
  // Only Pacers was tapped; the second entry is the admin circle, which is added to the choice.
  EXPECT_EQ(chosen.SpecificCircles.Count(), 2) << "with the admins";
  EXPECT_TRUE(chosen.SpecificCircles.Contains(Town::Circle(app, community, "Pacers")->communityCircleId));
}

TEST_F(CommunityExperiences, AttendeesAreGroupedByAnswer) {
  // Ann and Cy have answers that get a header, Ben's status 0 gets none. Three people therefore
  // give two headers, and Ben doesn't appear in the list.
  app.http.Answer("Attendees", R"({"data": [{"userId": "a", "userName": "Ann", "postStatus": 1},
      {"userId": "b", "userName": "Ben", "postStatus": 0}, {"userId": "c", "userName": "Cy", "postStatus": 3}]})");
  const auto community = Town::Community(app, "Alder Runners");
  app.Open(CommunityExperienceAttendeesArgs{community, Town::ExperiencesOf(app, community).front()});
  ASSERT_TRUE(app.Sees("Not Interested"));
  EXPECT_GT(app.PointOf(app.Find("Cy")).y(), app.PointOf(app.Find("Ann")).y());
  EXPECT_FALSE(app.Find("Ben"));
  EXPECT_EQ(app.All<V3CommunityExperienceAttendeeHeader>().Count(), 2);
  EXPECT_EQ(app.http.Count("Attendees"), 1);
}

TEST_F(CommunityExperiences, AttendeesPageUntilAPageIsNotFull) {
  QStringList fullPage;
  // Fifteen entries make a full page, which tells the list that more may follow.
  for (int index = 0; index < 15; ++index) {
    fullPage << QString(R"({"userId": "%1", "userName": "Guest %1", "postStatus": 3})").arg(index);
  }
  app.http.Answer("Attendees", R"({"data": []})");
  // This answer holds for one request and is used before the lasting empty one above. The first
  // request gets the fifteen guests, the second gets an empty page that ends the list.
  app.http.Answer("Attendees",
                  QString(R"({"data": [%1], "continuationToken": "next"})").arg(fullPage.join(',')).toUtf8(), 200, 1);
  const auto community = Town::Community(app, "Alder Runners");
  app.Open(CommunityExperienceAttendeesArgs{community, Town::ExperiencesOf(app, community).front()});
  EXPECT_FALSE(app.Find("That's everyone."));
  const QPointF inList = app.PointOf(app.Find("Guest 2"));
  // Three turns of scrolling but only two requests: once the empty page has arrived, reaching the
  // end must not ask again.
  for (int turn = 0; turn < 3; ++turn) {
    app.Wheel(inList, -20);
    app.Step(1);
  }
  EXPECT_TRUE(app.Sees("That's everyone."));
  EXPECT_EQ(app.http.Count("Attendees"), 2);
  EXPECT_EQ(app.http.Last("Attendees").Query("continuationToken"), "next");
  EXPECT_FALSE(app.ui->IsLockedUI());
}

TEST_F(CommunityExperiences, RsvpReportsOnlyAChange) {
  // Tapping Going while already Going changes nothing and stays silent. Only the round that starts
  // from Interested reports, hence one event for two taps.
  for (const PostStatus present : {PostStatus::Going, PostStatus::Interested}) {
    app.Open<ICustomEventSender>(CommunityExperienceRSVPArgs{present})->SetOneListener(&opener);
    app.Tap("Going");
  }
  EXPECT_EQ(opener.events, QStringList{CommunityEvents::SET_POST_STATUS});
}

TEST_F(CommunityExperiences, OnlyAnAdminCanDelete) {
  const auto community = Town::Community(app, "Alder Runners");
  const auto experiences = Town::ExperiencesOf(app, community);
  const auto post = experiences.front();
  // Deleting must be hidden both without any community and with the community as Jonas, who is no
  // admin, sees it.
  for (const auto& other : {Ref<CommunityData>(), Town::Community(app, "Alder Runners", Town::JONAS)}) {
    app.Open(CommunityExperienceActionsArgs{post->wall, post, other});
    EXPECT_FALSE(app.Find("Delete experience"));
    app.Back();
  }
  app.Open(CommunityExperienceActionsArgs{post->wall, post, community});
  TapAll({"Delete experience", "Delete"});
  // The earlier list was fetched before the deletion, so it serves as the count to compare with.
  EXPECT_EQ(Town::ExperiencesOf(app, community).Count(), experiences.Count() - 1);
}
