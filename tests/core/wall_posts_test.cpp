/*
 * Tests the way from a wall to its feed: the request system loads the wall and its posts, opens
 * the feed, a given comment or the location page, and reports what it cannot find. The fixture
 * signs in as one member and writes as another straight to the server. Several cases start a
 * request while the former popup or request is still ending, because the arguments and late
 * answers of one must not reach the next.
 */
#include "core/helpers/popup_paths.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/screens/records/feed_screens.h"
#include "engine/text/format.h"
#include "feed/pager/v3_feed_view_popup.h"
#include "support/town_feed.h"

namespace {

using namespace Constants;
constexpr auto FEED = "GET .*/Feed";
constexpr auto POST_IS_GONE = "This post no longer exists.";

struct WallPosts : testing::Test {
  // The path decides between a post and a reply to one; the id is read from postId in both cases.
  QString Write(const QString& path, const QString& text) {
    return app.server.Call(Town::JONAS, "POST /v1/Walls/" + cafe->id + path, QJsonObject{{"text", text}})["postId"]
        .toString();
  }
  int Pagers() const { return app.All<V3FeedViewPopup>().Count(); }

  Harness app{{.user = Town::MAYA}};
  Inject<WallPostsRequestSystem> source;
  Ref<WallData> cafe = WallOf(app, "Corner Cup");
};

TEST_F(WallPosts, AWallThatDoesNotReadIsAFailureAndLeavesNothingForTheNextFeed) {
  // All three come with status 200, so it is the reading of the body that fails.
  for (const char* body : {"null", "[", ""}) {
    app.http.Answer("GET /v1/Walls/[^/]+$", body, 200, 1);
    source->RequestWallData(cafe->id).OverrideFeedViewArgs("post", "comment");
    EXPECT_TRUE(app.SeesSoon("Cannot get data for this wall")) << body;
    app.Step(5);
    EXPECT_FALSE(app.ui->IsLockedUI());
    EXPECT_EQ(Pagers(), 0);
  }
  // The ids given to the failed requests must be forgotten, or this feed would look for them and
  // report a missing post.
  source->RequestWallPosts(cafe);
  app.Settle();
  EXPECT_FALSE(app.Sees(POST_IS_GONE));
}

TEST_F(WallPosts, ACommentOpensOnceAndOnlyAMissingPostIsReported) {
  const QString post = Write("/Posts", "Fresh buns");
  const QString comment = Write("/Posts/" + post + "/Replies", "Save me one");
  source->RequestWallPosts(WallOf(app, "Sugar Loop"));
  app.Settle();
  source->RequestWallData(cafe->id).OverrideFeedViewArgs(post, comment);
  app.ui->ClosePopup(POPUP_FEED_VIEW);  // the feed that is left must not take the next one's arguments along
  EXPECT_TRUE(app.SeesSoon("Save me one"));
  EXPECT_EQ(app.Top(), POPUP_NAME_POST_COMMENTS);
  EXPECT_FALSE(app.Sees(POST_IS_GONE));

  app.Settle();
  app.Back();
  const int loaded = source->Data().Count();
  // Raised by hand in place of the pager. The comment was opened already, so loading more posts
  // must not open it again.
  source->OnEvent(app.All<V3FeedViewPopup>().back(), "RequestMore", {});
  app.Settle();
  EXPECT_GT(source->Data().Count(), loaded);
  EXPECT_EQ(app.Top(), POPUP_FEED_VIEW);

  source->RequestWallData(cafe->id).OverrideFeedViewArgs(NewGuid(), comment);
  EXPECT_TRUE(app.SeesSoon(POST_IS_GONE));
  EXPECT_EQ(app.Top(), POPUP_FEED_VIEW);
}

TEST_F(WallPosts, AFeedOpensAndGivesWayToTheLocationPageWhileAnotherIsStillClosing) {
  const auto others = Delivery(PostsOf(app, "Sugar Loop"));
  app.Open(FeedViewArgs{others});
  source->RequestWallPosts(cafe);
  app.Step(2);
  EXPECT_EQ(Pagers(), 1);
  EXPECT_EQ(app.All<V3FeedViewPopup>().front()->ItemsCount(), source->Data().Count() + 1);

  app.ui->ClosePopup(POPUP_FEED_VIEW);
  // A feed whose data is null leaves no pager open and gives way to the location page.
  app.http.Answer(FEED, R"({"data": null})");
  source->RequestWallPosts(cafe);
  app.Step(2);
  EXPECT_EQ(Pagers(), 0);
  EXPECT_EQ(app.Top(), POPUP_LOCATION_VIEW);
}

TEST_F(WallPosts, AnAbortedFirstPageLeavesNoLoadingIconAndIsNotTakenForTheNextWalls) {
  app.http.Hold(FEED, 2);
  source->RequestWallData(cafe->id);
  app.Settle();
  EXPECT_TRUE(app.ui->IsLockedUI());
  app.ui->ClosePopup(POPUP_FEED_VIEW);
  app.Step(1);
  EXPECT_FALSE(app.ui->IsLockedUI());
  EXPECT_EQ(app.Top(), POPUP_NAME_HOMEPANEL);

  source->RequestWallPosts(WallOf(app, "Sugar Loop"));
  app.Settle();
  source->RequestWallPosts(cafe);
  app.Step(1);
  EXPECT_EQ(app.Top(), POPUP_FEED_VIEW);
  ASSERT_FALSE(source->Data().empty());
  // The first post must belong to the cafe, not to the wall that was requested just before.
  EXPECT_EQ(source->Data().front()->wall->id, cafe->id);
}

}  // namespace
