/*
 * Checks who sees and who may change a community, its posts, circles, invitations and experience
 * types. The fixture makes a private community of ada, adds ben as a plain member and leaves cy
 * and the guest outside. Tests publish through Publish and Plan, read the wall through Board, and
 * then change a role, a membership or the privacy to see the same requests answered differently.
 * Privacy 0 is hidden, 1 private and 2 public.
 */
#include "api_test_base.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// A private community of Ada, its admin, and Ben.
class CommunitiesTest : public ApiTest {
 protected:
  // Runs after all the fields below are set, which is why it can use path already.
  CommunitiesTest() { Ok(ada, "POST " + path + "/Members/" + ben.id); }

  // The texts on the home wall as this person sees them, newest first.
  QStringList Board(const Person& who) { return Listed(who, "GET /Walls/" + home + "/Posts", "text"); }
  // Publishes a dated experience as ada, with the given fields on top of the usual ones; a post
  // without an experience goes through Publish instead.
  QString Plan(const QJsonObject& fields) { return Publish(ada, home, ExperienceIn(community, fields)); }

  const QJsonObject community = NewCommunity(ada, 1);
  const QString path = "/Communities/" + community["communityId"].toString();
  const QString home = community["communityHomeId"].toString();
  const QString type = "/ExperienceTypes/Item?typeId=" + ExperienceIn(community)["experienceTypeId"].toString();
};

TEST_F(CommunitiesTest, EachPostReachesOnlyItsAudience) {
  Ok(ada, "POST " + path + "/Members/" + cy.id);
  Ok(ada, "POST " + path + "/Circles",
     QJsonObject{{"title", "Fast"}, {"circlePrivacy", 1}, {"members", QJsonArray{ben.id}}});
  // Cy is not in the new circle and finds two others, of one and three members. Ben is in it and
  // finds it third, which is where its id is taken from below.
  EXPECT_THAT(Listed(cy, "GET " + path + "/Circles", "numOfMembers"), ElementsAre("1", "3"));
  const QString circle = Listed(ben, "GET " + path + "/Circles", "communityCircleId").value(2);
  ExpectRefused(cy, {"GET " + path + "/Circles/" + circle});
  // A plain post, without an experience, reaches members but not the guest.
  Publish(ada, home, {{"text", "chatter"}});
  // Without a visibility an experience is open to everybody. Below, 1 limits it to members, 2 to
  // the people listed and 3 to the circles listed.
  Plan({{"text", "open"}});
  Plan({{"text", "members"}, {"visibility", 1}});
  Plan({{"text", "listed"}, {"visibility", 2}, {"visibilityMembers", QJsonArray{cy.id}}});
  Plan({{"text", "circle"}, {"visibility", 3}, {"visibilityCircles", QJsonArray{circle}}});

  EXPECT_THAT(Board(guest), ElementsAre("open"));
  // Ben is in the circle but not on the list, and cy the other way round, so each misses exactly
  // one post.
  EXPECT_THAT(Board(ben), ElementsAre("circle", "members", "open", "chatter"));
  EXPECT_THAT(Board(cy), ElementsAre("listed", "members", "open", "chatter"));
  EXPECT_THAT(Listed(cy, "GET /Me/Notifications", "notificationActionType"), ElementsAre("600", "600", "600", "603"));
  const QJsonValue pins = Ok(guest, "GET /Pins?expandCommunities=True&" + AROUND_CAFE);
  // Both pins carry the home id: the second holds the one experience the guest may see, so the
  // restricted ones add no pins.
  EXPECT_THAT(Values(pins, "id"), ElementsAre(home, home));
  // Sent as 19:30 at +02:00 and answered in UTC, hence 17:30.
  EXPECT_EQ(pins[1]["experience"]["ExperienceDateTime"], "2099-03-18T17:30:00.000Z");

  Ok(ada, "DELETE " + path + "/Members/" + ben.id);
  // Without membership ben is left with what the guest sees.
  EXPECT_THAT(Board(ben), ElementsAre("open"));
  // Sends the whole community back with one value changed. Once it is hidden, even the open
  // experience is out of reach, and the wall answers 404 instead of a shorter list.
  Ok(ada, "POST " + path, Merged(community, {{"privacy", 0}}));
  EXPECT_EQ(Send(ben, "GET /Walls/" + home + "/Posts").status, 404);
  EXPECT_THAT(Listed(ben, "GET /Communities", "title"), IsEmpty());
  EXPECT_THAT(Listed(ben, "GET /Pins?expandCommunities=true&" + AROUND_CAFE, "id"), IsEmpty());
}

TEST_F(CommunitiesTest, AHiddenCommunityIsUnknownToOutsiders) {
  const QString experience = Plan({});
  // Saved while ben is still a member, to prove below that a favorite does not keep a hidden
  // community visible.
  Ok(ben, "POST /Me/Favorites/" + home);
  Ok(ada, "POST " + path, Merged(community, {{"privacy", 0}}));
  const QString id = community["communityId"].toString();
  const QString typeId = ExperienceIn(community)["experienceTypeId"].toString();
  // Holds reads and writes, and asks for the community by its home id as well as by its own id, as
  // each is a way to learn that it exists.
  const QStringList everything{"GET /Walls/" + home,
                               "GET /Walls/" + home + "/Community",
                               "GET /Walls/" + id + "/Community",
                               "GET /Walls/" + home + "/ExperienceType?experienceTypeId=" + typeId,
                               "GET /Walls/" + home + "/Posts",
                               "GET /Walls/" + home + "/Feed",
                               "POST /Walls/" + home + "/Posts",
                               "GET " + experience + "/Replies",
                               "POST /Me/Favorites/" + home,
                               "POST " + path + "/Join",
                               "POST " + path + "/Leave",
                               "GET " + path + "/Members",
                               "GET " + path + "/Circles",
                               "GET " + path + "/Invitation",
                               "POST " + path + "/Members/" + cy.id};
  Ok(ada, "DELETE " + path + "/Members/" + ben.id);
  // A guest may not call some of these at all, and is told so whatever the id.
  ExpectRefused(guest, everything, QJsonObject{{"text", "Hi"}});
  // Cy was never a member and ben no longer is. Both must get 404, since a 403 would reveal that
  // the id is real.
  for (const Person& outsider : {cy, ben}) {
    for (const QString& line : everything) {
      EXPECT_EQ(Send(outsider, line, QJsonObject{{"text", "Hi"}}).status, 404) << qPrintable(line);
    }
    EXPECT_THAT(Listed(outsider, "GET /Me/Favorites", "id"), IsEmpty());
  }
  // An invitation is still a way in: cy, just told that nothing is there, joins with the handle
  // and can open the wall.
  const QString invitation = Ok(ada, "GET " + path + "/Invitation")["handle"].toString();
  Ok(cy, "POST /CommunityInvitations/Accept?handle=" + invitation);
  EXPECT_EQ(Ok(cy, "GET /Walls/" + home)["community"]["title"], "Runners");
}

TEST_F(CommunitiesTest, AMemberRemovedFromAHiddenCommunityKeepsNoWayBackThroughTheirOwnPosts) {
  // A plain member may not publish an experience, so ben has to be an admin to leave one behind.
  Ok(ada, "POST " + path + "/Members/" + ben.id + "/Promote");
  const QString post = Publish(ben, home, {{"text", "mine"}});
  const QString experience = Publish(ben, home, ExperienceIn(community, {{"text", "my plan"}}));
  Ok(ada, "POST " + path, Merged(community, {{"privacy", 0}}));
  Ok(ada, "DELETE " + path + "/Members/" + ben.id);

  // Being the author gives no access: ben can neither read the replies to these posts nor answer
  // or like them.
  for (const QString& line :
       {"GET " + post + "/Replies", "POST " + post + "/Replies", "POST " + experience + "/Likes"}) {
    EXPECT_EQ(Send(ben, line, QJsonObject{{"text", "Still here"}}).status, 404) << qPrintable(line);
  }
  EXPECT_THAT(Listed(ben, "GET /Pins?" + AROUND_CAFE, "id"), IsEmpty());
  EXPECT_THAT(Listed(ben, "GET /Pins?expandCommunities=true&" + AROUND_CAFE, "id"), IsEmpty());
  // Even ben's own profile leaves the posts out for ben, while ada still finds both on the wall.
  EXPECT_THAT(Listed(ben, "GET /Users/" + ben.id + "/Posts", "text"), IsEmpty());
  EXPECT_THAT(Board(ada), ElementsAre("my plan", "mine"));
}

TEST_F(CommunitiesTest, RightsFollowTheRole) {
  const QString experience = Plan({});
  const QString posts = "POST /Walls/" + home + "/Posts";
  const QStringList adminsRequests{"POST " + path,
                                   "DELETE " + path,
                                   "POST " + path + "/ExperienceTypes",
                                   "POST " + path + type,
                                   "DELETE " + path + type,
                                   "GET " + path + "/JoinRequests",
                                   "GET " + path + "/Invitation",
                                   "POST " + path + "/Invitation",
                                   "POST " + path + "/Members/" + cy.id,
                                   "DELETE " + path + "/Members/" + ben.id,
                                   "POST " + path + "/Members/" + ben.id + "/Promote",
                                   "POST " + path + "/Circles",
                                   "DELETE " + experience};
  const QStringList membersRequests{posts, "POST " + experience + "/Status", "GET " + experience + "/Attendees",
                                    "GET " + experience + "/StatusCounts", "GET " + path + "/Notifications"};
  // The community object serves as the body of each request, so that a refusal below is due to the
  // role and not to an absent body.
  for (const QString& line : membersRequests) Ok(ben, line, community);
  ExpectRefused(ben, adminsRequests, community);
  // The same request passed a moment ago with a plain body. With an experience in it, it needs an
  // admin, so the right depends on the content and not just on the path.
  ExpectRefused(ben, {posts}, ExperienceIn(community));
  // Ada is the sole admin, and a community must not lose its last one by leaving, removal or
  // demotion.
  ExpectRefused(ada, {"POST " + path + "/Leave", "DELETE " + path + "/Members/" + ada.id,
                      "POST " + path + "/Members/" + ada.id + "/Demote"});
  Ok(ada, "DELETE " + path + "/Members/" + ben.id);
  // Ben, removed just before, now also loses the requests that worked for a member.
  for (const Person& outsider : {guest, cy, ben}) ExpectRefused(outsider, adminsRequests + membersRequests, community);
  Ok(ada, "DELETE " + path);
  EXPECT_EQ(Send(ada, "GET /Walls/" + home).status, 404);
}

TEST_F(CommunitiesTest, PeopleJoinByRequestOrByTheCurrentInvitation) {
  // The answer tells whether a new request was made: true the first time, false while that one is
  // still waiting.
  EXPECT_EQ(Ok(cy, "POST " + path + "/Join"), true);
  EXPECT_EQ(Ok(cy, "POST " + path + "/Join"), false);
  const QString confirm = "POST " + path + "/JoinRequests/Confirm?handle=" +
                          Listed(ada, "GET " + path + "/JoinRequests", "handle").value(0);
  // Knowing the handle is not enough, as cy may not confirm cy's own request.
  ExpectRefused(cy, {confirm});
  Ok(ada, confirm);
  // The community is private but not hidden, so even a guest may list its members.
  EXPECT_THAT(Listed(guest, "GET " + path + "/Members", "userName"), ElementsAre("ada", "ben", "cy"));
  Ok(cy, "POST " + path + "/Leave");

  const QString accept = "POST /CommunityInvitations/Accept?handle=";
  // GET reads the current invitation and POST replaces it, which must end the earlier handle at
  // once.
  const QString replaced = Ok(ada, "GET " + path + "/Invitation")["handle"].toString();
  const QString current = Ok(ada, "POST " + path + "/Invitation")["handle"].toString();
  ExpectRefused(cy, {accept + replaced});
  EXPECT_EQ(Ok(cy, accept + current)["isCurrentUserMember"], true);
}

TEST_F(CommunitiesTest, AnExperienceKeepsItsAnswersAndOutlivesItsType) {
  const QString experience = Plan({});
  // Ben answers twice, and the 2 replaces the 3. The counts below therefore add up to two answers,
  // one for each person, and not three.
  for (const auto& [who, status] : {std::pair{ada, 3}, std::pair{ben, 3}, std::pair{ben, 2}}) {
    Ok(who, "POST " + experience + "/Status", QJsonObject{{"postStatus", status}});
  }
  // Removing the type must leave the experience with its answers in place; the checks that follow
  // all run after it.
  Ok(ada, "DELETE " + path + type);
  EXPECT_EQ(Ok(ben, "GET " + experience + "/Status"), 2);
  EXPECT_EQ(Ok(ben, "GET " + experience + "/StatusCounts"),
            QJsonObject({{"going", 1}, {"interested", 1}, {"notInterested", 0}}));
  const QString attendees = "GET " + experience + "/Attendees?count=1&continuationToken=";
  // The inner call has an empty token and fetches the first page of one person. Its continuation
  // token then leads to the second page, which holds ben, so ada must have been on the first.
  EXPECT_THAT(Listed(ben, attendees + Ok(ben, attendees)["continuationToken"].toString(), "userName"),
              ElementsAre("ben"));
  // A single type remains in the list, and it carries the date of the experience whose own type is
  // gone.
  EXPECT_THAT(Values(Ok(ben, "GET /Walls/" + home + "/Community")["experienceTypes"], "experienceDateTime"),
              ElementsAre("2099-03-18T17:30:00.000Z"));
}
