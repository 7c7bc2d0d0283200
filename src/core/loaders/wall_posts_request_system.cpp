/*
 * Loads a wall, then its posts, and shows them in a feed popup that asks for more through
 * `OnEvent`. `RequestWallPosts` resets the state for a new feed, and each result returns to
 * `FinishedProcessingResponse`. That delivers new posts, moves on to a nearby wall when there are
 * none, or opens the location page when the list is empty. `originalWallData` stays the wall that
 * was asked for, while `currentRequestingWall` is the one being paged.
 */
#include "core/loaders/wall_posts_request_system.h"

#include "core/data/screen_modes.h"
#include "core/helpers/popup_paths.h"
#include "core/map/i_pins_manager.h"
#include "core/screens/records/walls_screens.h"
#include "core/screens/ui_popup_base.h"

using enum WallPostsDirection;

namespace {
constexpr double COMMENTS_DELAY = 0.3;
}

WallPostsRequestSystem& WallPostsRequestSystem::RequestWallData(const LatLongAltitude& location, bool showFeed,
                                                                PostCategoryType categoryType) {
  Restart(wallLoad, LoadWall(Get(getWallData).With("point", location), showFeed, categoryType));
  return *this;
}

WallPostsRequestSystem& WallPostsRequestSystem::RequestWallData(const QString& wallId, bool showFeed,
                                                                PostCategoryType categoryType) {
  Restart(wallLoad, LoadWall(Get(getWallDataFromWallId).With("wallId", wallId), showFeed, categoryType));
  return *this;
}

// Takes its arguments by value, since the coroutine goes on after the caller's temporaries are
// gone.
Task WallPostsRequestSystem::LoadWall(RequestBuilder request, bool showFeed, PostCategoryType categoryType) {
  // Forgets the focus of an earlier feed, so `OverrideFeedViewArgs` has to be called after
  // `RequestWallData`.
  currentRequestFeedArgs = {};
  auto loading = uiSystem->Busy();
  const auto wall = co_await request.As<WallData>();
  if (!wall) {
    Log::Error(wall.Error().ToString());
    currentRequestFeedArgs = {};
    co_return uiSystem->ShowMessage("Cannot get data for this wall");
  }
  // The busy hold passes to the posts request, whose result releases it.
  busy = std::move(loading);
  RequestWallPosts(*wall, showFeed, categoryType);
}

void WallPostsRequestSystem::RequestWallPosts(Ref<WallData> wallData, bool showFeed, PostCategoryType postCategory) {
  postCategoryType = postCategory;
  showFeedView = showFeed;
  // The wall counts as visited from the start, so the search for nearby walls skips it. Its id is
  // read before the pointer is moved away.
  addedPins = {wallData->id};
  currentRequestingWall = originalWallData = std::move(wallData);
  // Old requests are aborted first, or their replies would be merged into the new list.
  AbortAllRequests();
  ResetData();
  // Opened before the posts are requested, because closing an earlier pager can reach
  // `AbortAllRequests` through `OnEvent`.
  if (showFeed) OpenFeedViewPopup(FeedArgs(false));
  RequestPosts(Down);
}

void WallPostsRequestSystem::OverrideFeedViewArgs(const QString& mainPostId, const QString& focusedPostId,
                                                  Ref<PostData> focusedPost) {
  currentRequestFeedArgs = {
      .mainPostId = mainPostId, .commentPostId = focusedPostId, .focusedPost = std::move(focusedPost)};
}

void WallPostsRequestSystem::OnEvent(QObject* sender, const QString& evName, const Arg&) {
  // A pager that was replaced while it was closing has no say in the new feed.
  if (pager && sender != pager) return;
  if (evName == "RequestNew") RequestPosts(Up);
  if (evName == "RequestMore") RequestPosts(Down);
  if (evName != "ExitFeedView") return;
  pager = nullptr;
  showFeedView = false;
  if (!wallLoad.IsRunning()) currentRequestFeedArgs = {};  // otherwise they belong to the feed that is on its way
  AbortAllRequests();
  busy.Release();
}

void WallPostsRequestSystem::RequestPosts(WallPostsDirection direction) {
  const auto wall = currentRequestingWall;
  // The posts of an experience are requested under its parent's id.
  const QString wallId = wall->IsExperience() ? wall->experience->ParentId : wall->id;
  RequestData({{"wallId", wallId}, {"category", ToText(postCategoryType)}}, direction, {}, {}, wall);
}

void WallPostsRequestSystem::FinishedProcessingResponse(const DataRequestResultArgs& result) {
  busy.Release();
  // Listeners get the result even when no feed is shown.
  PostsRequestManager::FinishedProcessingResponse(result);
  if (!showFeedView) return;
  if (data.empty()) return OpenLocationPage();
  // A failed request has no new data either, so it also moves on to the next wall.
  result.newDataAdded ? DeliverPosts() : MoveOnToNearbyWall();
}

void WallPostsRequestSystem::MoveOnToNearbyWall() {
  const Inject<IPinsManager> pinsManager;
  const auto isNew = [this](const auto& wall) { return wall && !addedPins.contains(wall->id); };
  // Each wall is visited once per feed. With pins A and B and a start at A, the first call picks B
  // and the next finds none, so an open pager is told that nothing new came.
  if (const auto next = pinsManager ? pinsManager->WallPinsData().Find(isNew) : nullptr) {
    addedPins.insert(next->id);
    currentRequestingWall = next;
    // Keeps the posts but drops the tokens, which belong to the previous wall, and allows paging
    // at the end again.
    ResetRequestParams();
    RequestPosts(Down);
  } else if (IsFeedViewOpen()) {
    OpenFeedViewPopup(FeedArgs(false));
  }
}

void WallPostsRequestSystem::OpenLocationPage() {
  if (IsFeedViewOpen()) pager->Close();  // not by its id, which an earlier pager that is still closing has too
  SendEvent(ON_OPEN_EMPTY_WALL);
  uiSystem->ShowPopup(Constants::POPUP_LOCATION_VIEW, true, {originalWallData, BlockType::Wall});
}

// Describes the wall that was asked for, even when the latest posts come from a nearby one.
FeedViewEventArgs WallPostsRequestSystem::FeedArgs(bool newPostsAdded) {
  FeedViewEventArgs args = currentRequestFeedArgs;
  args.postRootData = MakeRef(PostRootData{.data = data});
  args.noNewResult = !newPostsAdded;
  args.hasMorePostsAtEnd = HasMoreDataAtEnd();
  args.hasMorePostsAtStart = HasMoreDataAtStart();
  args.eventListener = this;
  args.communityData = originalWallData->community;
  args.originalWallData = originalWallData;
  return args;
}

void WallPostsRequestSystem::DeliverPosts() {
  FeedViewEventArgs args = FeedArgs(true);
  // Differing ids mean a comment: main post 7 with comment post 9 opens comment 9 under post 7,
  // while 7 and 7 only focuses the post.
  const bool commentMode = args.mainPostId != args.commentPostId;
  if (commentMode || !args.focusedPost) {
    args.focusedPost = data.Find([&](const auto& post) { return post->postId == args.mainPostId; });
  }
  // A plain focus whose post is not loaded yet waits for a later page; a comment gets only this
  // one try.
  if (args.focusedPost || commentMode) currentRequestFeedArgs = {};  // or every later page would jump back to the post
  OpenFeedViewPopup(args);
  if (commentMode) ShowComment(args.focusedPost, args.commentPostId);
}

void WallPostsRequestSystem::OpenFeedViewPopup(const FeedViewEventArgs& args) {
  if (IsFeedViewOpen()) {
    SetOneListener(dynamic_cast<ICustomEventListener*>(pager.Get()));
    return SendEvent("OnReceiveData", args);
  }
  // Closing an earlier pager of this source reports its exit, which must not end this feed.
  const auto pending = currentRequestFeedArgs;
  // `OnEvent` would release this hold on that exit, so it is set aside until the popups are
  // closed.
  auto loading = std::move(busy);
  uiSystem->CloseAllOpenedPopupsExceptHome(false, false);
  currentRequestFeedArgs = pending;
  busy = std::move(loading);
  showFeedView = true;
  pager = uiSystem->ShowPopup(Constants::POPUP_FEED_VIEW, false, {args});
  SetOneListener(dynamic_cast<ICustomEventListener*>(pager.Get()));
}

void WallPostsRequestSystem::ShowComment(Ref<PostData> post, const QString& commentPostId) {
  if (!post) return uiSystem->ShowMessage("This post no longer exists.");
  // A short feed has moved on to a nearby wall by then.
  After(COMMENTS_DELAY, [=, this, wall = currentRequestingWall] {
    // The feed may have been closed during the delay.
    if (showFeedView) {
      uiSystem->Open(PostCommentsArgs{.wall = wall, .post = post, .listener = this, .commentId = commentPostId}, true);
    }
  });
}

// A pager that is closing counts as gone, so new posts open a fresh one instead of going to it.
bool WallPostsRequestSystem::IsFeedViewOpen() const { return pager && !pager->IsClosing(); }

QML_TYPE(WallPostsRequestSystem)
#include "moc_wall_posts_request_system.cpp"
