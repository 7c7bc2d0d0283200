/*
 * Checks who sees which posts and what happens around them: likes, comments, notifications,
 * blocks, refused input and the walls that places belong to. Each test publishes through the API
 * as one person and reads the lists as others. Listed picks one field from every entry, so a
 * single comparison covers both the content and the order. ExpectRefused covers requests that must
 * fail, and later steps show that they left nothing behind.
 */
#include "api_test_base.h"
#include "base/secrets.h"

using testing::ElementsAre;
using testing::IsEmpty;
using PostsTest = ApiTest;

TEST_F(PostsTest, APostForFriendsShowsNowhereToOthers) {
  Befriend(ada, ben);
  // The hashtag sits inside colour markup, yet the lists below have to find it by its bare name
  // and by its beginning.
  const QString post = Publish(ada, cafe, {{"text", "<color=#1395ED>#Secret</color>"}, {"privacyOptions", 1}});
  const QString wall = "GET /Walls/" + cafe;
  const QStringList lists{wall + "/Posts",
                          wall + "/PostsAround",
                          wall + "/Feed",
                          "GET /Area/Posts?" + AROUND_CAFE,
                          "GET /Pins?" + AROUND_CAFE,
                          "GET /Nearby/Posts",
                          "GET /Nearby/TopPosts",
                          "GET /Me/Friends/Posts",
                          "GET /Users/" + ada.id + "/Posts",
                          "GET /Highlights",
                          "GET /Highlights?userId=" + ada.id,
                          "GET /Hashtags/Posts?hashtag=secret",
                          "GET /Hashtags/AllPosts?hashtag=secret",
                          "GET /Search/Hashtags?hashtag=sec",
                          "GET /Hashtags/Trending"};
  // A friend must find the post once in each list. Without this step a list that is broken or
  // wrongly addressed would pass as empty in the checks for outsiders.
  for (const QString& list : lists) EXPECT_EQ(Listed(ben, list, "text").size(), 1) << qPrintable(list);
  // Blocking takes from Ben what the friendship gave him, so he joins the outsiders below.
  Ok(ada, "POST /Users/" + ben.id + "/Block");
  for (const Person& outsider : {guest, cy, ben}) {
    for (const QString& list : lists) EXPECT_THAT(Listed(outsider, list, "text"), IsEmpty()) << qPrintable(list);
    // The count must hide the post too, or it would reveal that there is something to see.
    EXPECT_EQ(Ok(outsider, wall)["postsCount"], "0");
    ExpectRefused(outsider,
                  {"GET " + post + "/Replies", "POST " + post + "/Replies", "GET " + post + "/Likes",
                   "POST " + post + "/Likes", "POST " + post + "/Reports?reportType=Spam", "DELETE " + post},
                  QJsonObject());
  }
}

TEST_F(PostsTest, BlockingHidesPostsBothWaysUntilItIsLifted) {
  Publish(ada, cafe, {{"text", "ada"}});
  Publish(ben, cafe, {{"text", "ben"}});
  const QString board = "GET /Walls/" + cafe + "/Posts";
  Ok(ada, "POST /Users/" + ben.id + "/Block");
  EXPECT_THAT(Listed(ada, board, "text"), ElementsAre("ada"));
  // Ada set the block, but it works both ways: Ben loses her post and may not ask for her
  // friendship.
  EXPECT_THAT(Listed(ben, board, "text"), ElementsAre("ben"));
  ExpectRefused(ben, {"POST /Users/" + ada.id + "/Friendship"});
  Ok(ada, "DELETE /Users/" + ben.id + "/Block");
  EXPECT_THAT(Listed(ben, board, "text"), ElementsAre("ben", "ada"));
}

TEST_F(PostsTest, LikesAndCommentsAreCountedAndAnnouncedOnceAndAGuestsLikeQuietly) {
  // Cy follows the tag before the post exists, and so gets a notification for it.
  Ok(cy, "POST /Hashtags/Follow?hashtag=tea");
  const QString post = Publish(ada, cafe, {{"text", "#tea"}});
  const QString posts = "/Walls/" + NO_ID + "/Posts/";
  // Ben's second like adds nothing, so four people like the post. Cy takes hers back in the next
  // step, which leaves three.
  for (const Person& fan : {ben, ben, ada, cy, guest}) Ok(fan, "POST " + post + "/Likes");
  Ok(cy, "DELETE " + post + "/Likes");
  const QString comment =
      posts + Ok(ben, "POST " + post + "/Replies", QJsonObject{{"text", "Nice"}})["postId"].toString();
  const QString reply =
      posts + Ok(cy, "POST " + comment + "/Replies", QJsonObject{{"text", "Yes"}})["postId"].toString();

  const QJsonValue seen = Ok(ben, "GET /Walls/" + cafe + "/Posts")["data"][0];
  EXPECT_EQ(seen["likesCount"], 3);
  EXPECT_EQ(seen["iLikeIt"], true);
  // Cy's answer hangs below Ben's comment and is not counted as a reply to the post.
  EXPECT_EQ(seen["repliesCount"], 1);
  // The guest's like is part of the count but is not listed by name.
  EXPECT_THAT(Listed(guest, "GET " + post + "/Likes", "userName"), ElementsAre("ada", "ben"));
  EXPECT_EQ(Ok(guest, "GET " + post + "/Replies")["data"][0]["subPosts"][0]["text"], "Yes");
  // Newest first: the comment, then the likes of cy and Ben. Ada's own like and the guest's are
  // not announced, Ben's second one is not repeated, and cy's stays although she withdrew it.
  EXPECT_THAT(Listed(ada, "GET /Me/Notifications", "notificationActionType"), ElementsAre("400", "301", "301"));
  EXPECT_THAT(Listed(cy, "GET /Me/Notifications", "notificationActionType"), ElementsAre("500"));
  // Ben is told of the answer to his comment, but the notification names the post at the top, so
  // that the whole thread can be opened.
  EXPECT_EQ(Ok(ben, "GET /Me/Notifications")[0]["parameters"]["mainPostId"], seen["postId"]);
  Ok(ben, "POST /Me/Notifications/ReadAll");
  EXPECT_THAT(Listed(ben, "GET /Me/Notifications", "unread"), ElementsAre("false"));

  ExpectRefused(cy, {"DELETE " + post, "DELETE " + comment, "PATCH " + post + "/Live"});
  ExpectRefused(guest, {"DELETE " + post, "POST " + post + "/Replies", "POST /Users/" + ada.id + "/Friendship"},
                QJsonObject{{"text", "Hi"}});
  Ok(guest, "DELETE " + post + "/Likes");
  EXPECT_EQ(Ok(ben, "GET /Walls/" + cafe + "/Posts")["data"][0]["likesCount"], 2);
  // Ben may remove cy's answer under his comment, whereas cy was refused when she tried to delete
  // the comment itself.
  Ok(ben, "DELETE " + reply);
}

TEST_F(PostsTest, BadInputChangesNothing) {
  // Uploaded by Ben, so Ada must not be able to attach it to a post of hers.
  const QString foreign = ReadJson(Upload(ben, "/Attachments", Picture(), "image/jpeg").body).toString();
  const QString elsewhere = "POST /Walls/" + NO_ID + "/Posts?point=10,10";
  // Each body breaks one rule: not an object, text that is a number, an unknown privacy option, a
  // broken category, somebody else's attachment, a latitude beyond 90, an unknown experience type.
  for (const QJsonValue& body : QList<QJsonValue>{
           "text", QJsonObject{{"text", 5}}, QJsonObject{{"privacyOptions", 2}}, QJsonObject{{"category", 1.5}},
           QJsonObject{{"attchmentIds", QJsonArray{foreign}}}, QJsonObject{{"geoPointTag", GeoPoint{91, 0}.ToJson()}},
           QJsonObject{{"category", 128}, {"experienceTypeId", "none"}}}) {
    ExpectRefused(ada, {elsewhere}, body);
  }
  ExpectRefused(guest, {elsewhere}, QJsonObject());
  // From here on Ada may not post at the cafe. Ben still may, which the last step relies on.
  seeder.Restrict(cafe, {ben.id});
  ExpectRefused(ada,
                {"POST /Walls/" + cafe + "/Posts", "POST /Walls/" + NO_ID + "/Posts", "GET /Walls",
                 "GET /Walls?point=nan,1", "GET /Me?undeclared=1", "GET /Walls/x'%20OR%201--"},
                QJsonObject());
  EXPECT_EQ(Upload(ada, "/Attachments", QByteArray(4'000'001, 'x'), "image/jpeg").status, 413);
  // The picture is still Ben's to use, so Ada's refused attempt has not used it up.
  Publish(ben, cafe, {{"attchmentIds", QJsonArray{foreign}}});
}

TEST_F(PostsTest, APlaceKeepsItsWall) {
  EXPECT_EQ(Ok(guest, "GET /Walls?point=40.7002,-73.9")["id"], cafe);
  // The two points are 0.0002 degrees of latitude apart, about 22 metres, and already fall on
  // different walls.
  const QJsonValue fresh = Ok(guest, "GET /Walls?point=40.7004,-73.9");
  EXPECT_NE(fresh["id"], cafe);
  // Asking for the wall was enough to fix its id: a post made later at the same point lands on it.
  EXPECT_EQ(Ok(ada, "POST /Walls/" + NO_ID + "/Posts?point=40.7004,-73.9", QJsonObject())["wall"]["id"], fresh["id"]);

  for (const Person& who : {ada, guest}) {
    Ok(who, "POST /Me/Favorites/" + cafe);
    EXPECT_THAT(Listed(who, "GET /Me/Favorites", "name"), ElementsAre("Cafe"));
    Ok(who, "DELETE /Me/Favorites/" + cafe);
    EXPECT_THAT(Listed(who, "GET /Me/Favorites", "name"), IsEmpty());
  }
  const QString search = "GET /Search/Places?centerPointLatitude=0&centerPointLongitude=0&searchTerm=";
  // The search finds the cafe from a centre far away and regardless of upper or lower case.
  EXPECT_THAT(Listed(guest, search + "CAF", "name"), ElementsAre("Cafe"));

  // The post made above is far from this point, so nothing is nearby any more.
  Ok(guest, "POST /Me/Location?lat=10&long=10");
  EXPECT_THAT(Listed(guest, "GET /Nearby/Posts", "text"), IsEmpty());
}
