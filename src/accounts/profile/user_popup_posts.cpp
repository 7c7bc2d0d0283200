#include "accounts/profile/user_popup.h"
#include "core/data/feed_view_event_args.h"
#include "core/events/post_events.h"
#include "core/helpers/constants.h"
#include "core/tracking/events_tracking_system.h"
#include "walls/posts/post_events.h"
#include "walls/posts/wall_post_item.h"

using enum WallPostsDirection;

namespace {
constexpr double JOURNEY_DELAY = 0.2;
}

void UserPopup::OnPostsEvent(const QString& evName, const Arg& args) {
  if (evName == "RequestNew") RequestUserPosts(Up);
  if (evName == "RequestMore") RequestUserPosts(Down);
  if (const auto result = args.Get<DataRequestResultArgs>()) OnPostsResult(*result);
  if (const auto page = args.Get<ImageSelectionArgs>(); page && Posts().HasIndex(page->cellIndex)) {
    lastSelectedPicture[Posts()[page->cellIndex]->postId] = page->imageIndex;
  }
  if (evName == PostEvents::DELETE_POST) {
    postsRequestManager->DeletePost(args.Get<PostIdArgs>().value().postId);
    scrollRectPosts->ReloadData(true);
  }
}

void UserPopup::RequestUserPosts(WallPostsDirection direction) {
  ShowQuickLoading(true);  // first, since a request that is refused reports at once
  postsRequestManager->RequestData({{"userId", userId}}, direction);
}

void UserPopup::OnPostsResult(const DataRequestResultArgs& result) {
  if (result.success) scrollRectPosts->ReloadData(true);
  if (result.requestFailureType == RequestFailureType::RequestFailed)
    uiSystem->ShowMessage("Cannot get posts for this user");
  ShowQuickLoading(false);
  if (journey) journey->OnEvent(this, "OnReceiveData", FeedArgs(result.direction, result.newDataAdded));
}

void UserPopup::ShowQuickLoading(bool loading) {
  Objects::SetActive(quickLoadIndicator, loading);
  noMorePostIndicator->SetActive(!loading);
  noMorePostIndicator->SetText(Posts().empty() ? "No posts yet." : "No more posts.");
}

void UserPopup::OnPressedShowJourney() {
  Inject<IEventsTrackingSystem>()->TrackEvent(Constants::TRACK_EVENT_NAME_CLICKED_JOURNEY, {{"userId", userId}});
  Run(ShowJourney());
}

Task UserPopup::ShowJourney() {
  const auto busy = uiSystem->Busy();
  co_await Until([this] { return !postsRequestManager->RequestInProgress; });
  if (Posts().empty()) co_return uiSystem->ShowMessage("Your journey is empty");
  uiSystem->HideAllOpenedPopups();
  co_await Seconds(JOURNEY_DELAY);
  journey = uiSystem->ShowPopup<ICustomEventListener>(Constants::POPUP_FEED_VIEW, false, {FeedArgs(Down, true)});
}

Arg UserPopup::FeedArgs(WallPostsDirection direction, bool postsAdded) {
  return FeedViewEventArgs{.postRootData = MakeRef(PostRootData{.data = Posts()}),
                           .direction = direction,
                           .noNewResult = !postsAdded,
                           .hasMorePostsAtEnd = postsRequestManager->HasMoreDataAtEnd(),
                           .hasMorePostsAtStart = postsRequestManager->HasMoreDataAtStart(),
                           .feedViewWallType = FeedViewWallType::Profile,
                           .eventListener = this,
                           .profileData = friendData};
}

CellPrototype UserPopup::GetPrototypeCell(int index) const {
  return Posts().HasIndex(index) ? CellPrototype(postTemplate) : loadingPanel;
}

void UserPopup::CellCreated(int, ICell* cell, QQuickItem*) {
  if (auto* card = cell->As<WallPostItem>()) card->SetOneListener(this);
}

void UserPopup::SetCellData(ICell* cell, int index) {
  auto* card = cell->As<WallPostItem>();
  if (!card) return;
  const auto post = Posts()[index];
  card->Setup(post->wall, post, WallPostItemViewType::Normal);
  if (lastSelectedPicture.contains(post->postId)) card->SetLastSelectedPicture(lastSelectedPicture[post->postId]);
}

void UserPopup::ReachedScrollEnd() {
  if (!Posts().empty() && !postsRequestManager->RequestInProgress) RequestUserPosts(Down);
}
