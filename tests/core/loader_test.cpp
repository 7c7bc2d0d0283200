/*
 * Feeds PostsRequestManager with prepared pages and checks which posts it keeps and what it
 * reports. The fixture registers itself as the manager's one listener and collects each result, so
 * tests compare both the posts and the number of reports.
 */
#include "core/loaders/posts_request_manager.h"
#include "engine/engine.h"
#include "support/harness.h"
#include "support/stage.h"

namespace {

using enum WallPostsDirection;
constexpr auto POSTS = "GET /v1/Walls/w/Posts";

struct Loader : testing::Test, QObject, ICustomEventListener {
  Loader() { loader->SetOneListener(this); }
  void OnEvent(QObject*, const QString&, const Arg& args) override {
    results.push_back(*args.Get<DataRequestResultArgs>());
  }

  // The answer must be in place before the request is made; the step then delivers it.
  void Ask(WallPostsDirection direction, const QByteArray& page) {
    app.http.Answer(POSTS, page);
    loader->RequestData({{"wallId", "w"}}, direction);
    app.Step();
  }
  QString Ids() const {
    QString ids;
    for (const auto& post : loader->Data()) ids += post->postId;
    return ids;
  }

  // The harness comes before the loader, whose initialiser already needs the current engine's
  // canvas.
  Harness app;
  PostsRequestManager* loader = Objects::GetComponent<PostsRequestManager>(LoadQml(
      R"(Item { PostsRequestManager { canFetchAtPullToRefresh: true; getUserPostsRequest: Api.path("/v{version}/Walls/{wallId}/Posts") } })",
      Engine::Current().Canvas()));
  List<DataRequestResultArgs> results;
};

TEST_F(Loader, PagesBothWaysWithoutRepeatsUntilAnEmptyPage) {
  // Deleted and null entries are dropped, which leaves b. The next page repeats b and adds c, and
  // the upward one continues from the first page's token and puts a in front.
  Ask(Down, R"({"continuationToken":"t1","data":[{"postId":"b"},{"postId":"x","deleted":true},null]})");
  Ask(Down, R"({"continuationToken":"t2","data":[{"postId":"b"},{"postId":"c"}]})");
  Ask(Up, R"({"continuationToken":"t3","data":[{"postId":"a"}]})");
  EXPECT_EQ(app.http.Last(POSTS).Query("continuationToken"), "t1");
  EXPECT_EQ(Ids(), "abc");

  Ask(Down, R"({"continuationToken":"t4","data":[{"postId":"c"}]})");
  // Three requests so far, then one and its three retries.
  EXPECT_EQ(app.http.Count(POSTS), 3 + 4) << "a page of known posts is retried three times";
  // A null list is a valid answer, a missing one is NoData.
  Ask(Down, R"({"data":null})");
  EXPECT_EQ(results.back().requestFailureType, RequestFailureType::None);
  Ask(Down, "{}");
  EXPECT_EQ(results.back().requestFailureType, RequestFailureType::NoData);
  // Six calls give six results, so retries are not reported singly.
  EXPECT_EQ(results.Count(), 6);
}

TEST_F(Loader, ReportsAFailureButNotItsOwnAbort) {
  Ask(Down, "[");
  loader->RequestData({{"wallId", "w"}}, Down);
  loader->AbortAllRequests();
  app.Step();
  EXPECT_FALSE(loader->RequestInProgress);
  // The one result is the broken page's.
  ASSERT_EQ(results.Count(), 1);
  EXPECT_EQ(results[0].requestFailureType, RequestFailureType::RequestFailed);
}

TEST_F(Loader, ARequestRefusedBeforeItIsSentEndsAtOnceAndLeavesNoneInProgress) {
  // No step follows, so the refusal must be reported within the call.
  loader->RequestData({{"wallId", ""}}, Down);
  EXPECT_FALSE(loader->RequestInProgress);
  ASSERT_EQ(results.Count(), 1);
  EXPECT_EQ(results[0].requestFailureType, RequestFailureType::RequestFailed);
  EXPECT_EQ(app.http.Count(POSTS), 0);
}

}  // namespace
