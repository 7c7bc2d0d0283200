/*
 * Loads the user's posts, shows them in a recycling list and feeds the same posts to the pager.
 * Requests from the page, the footer and the pager all go through `RequestUserPosts`, and each
 * result returns as an event to `OnPostsResult`, which updates the footer, the list and the pager
 * in that order. Cells are refilled with other posts, so the image a user had reached is kept in
 * the page and not in the card.
 */
#include "accounts/profile/user_popup.h"
#include "core/events/feed_pager_events.h"
#include "core/events/post_events.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/feed_screens.h"
#include "feed/feed_events.h"
#include "feed/pager/loader_delivery.h"
#include "posts/post_events.h"
#include "posts/wall_post_item.h"

using enum WallPostsDirection;

namespace {
constexpr double JOURNEY_DELAY = 0.2;
}

void UserPopup::BindPostsEvents(EventTable& events) {
  events.On(FeedEvents::REQUEST_NEWER, [this] { RequestUserPosts(Up); })
      .On(FeedEvents::REQUEST_MORE, [this] { RequestUserPosts(Down); })
      .On<DataRequestResultArgs>(PostsRequestManager::ON_REQUEST_RESULT_EVENT,
                                 [this](const DataRequestResultArgs& result) { OnPostsResult(result); })
      .On<ImageSelectionArgs>(PostEvents::IMAGE_SELECTED,
                              [this](const ImageSelectionArgs& page) {
                                // The index may no longer belong to a post. The choice is stored
                                // by post id because indices shift: once post 2 is deleted, post 3
                                // takes its place.
                                if (Posts().HasIndex(page.cellIndex))
                                  lastSelectedPicture[Posts()[page.cellIndex]->postId] = page.imageIndex;
                              })
      .On<PostIdArgs>(PostEvents::DELETE_POST, [this](const PostIdArgs& deleted) {
        postsRequestManager->DeletePost(deleted.postId);
        // The last post may have gone, which changes what the footer has to show.
        loadingPanel->Show(postsRequestManager->RequestInProgress, !Posts().empty());
        scrollRectPosts->ReloadData(true);
      });
}

void UserPopup::RequestUserPosts(WallPostsDirection direction) {
  loadingPanel->Show(true, !Posts().empty());  // first, since a request that is refused reports at once
  postsRequestManager->RequestData({{"userId", userId}}, direction);
}

void UserPopup::OnPostsResult(const DataRequestResultArgs& result) {
  constexpr auto CANNOT_GET_POSTS = "Cannot get posts for this user";
  const bool failed = result.requestFailureType == RequestFailureType::RequestFailed;
  // An empty list never loads more on scrolling, so the footer itself has to offer the retry. With
  // posts on screen the footer just stops loading, and the message below tells of the failure.
  if (failed && Posts().empty()) {
    loadingPanel->ShowFailure(CANNOT_GET_POSTS, [this] { RequestUserPosts(Down); });
  } else {
    loadingPanel->Show(false, !Posts().empty());
  }
  // `success` and `failed` are separate: a result with neither only ends the loading state.
  if (result.success) scrollRectPosts->ReloadData(true);
  if (failed) uiSystem->ShowMessage(CANNOT_GET_POSTS);
  // Failures are passed on too, since the pager's own requests also end here.
  if (journey)
    journey->OnEvent(this, FeedEvents::ON_RECEIVE_FEED_VIEW_DATA, FeedArgs(result.direction, result.newDataAdded));
}

void UserPopup::OnPressedShowJourney() { Run(ShowJourney()); }

Task UserPopup::ShowJourney() {
  const auto busy = uiSystem->Busy();
  // Without this wait, a first load still under way would look like an empty journey.
  co_await Until([this] { return !postsRequestManager->RequestInProgress; });
  if (Posts().empty()) co_return uiSystem->ShowMessage("Your journey is empty");
  // Comes after the check for posts, so the message about an empty journey appears with the page
  // still open.
  uiSystem->HideAllOpenedPopups();
  co_await Seconds(JOURNEY_DELAY);
  // The posts loaded so far go along as a first batch; from here on `OnPostsResult` passes on the
  // later ones.
  journey = uiSystem->Open<ICustomEventListener>(FeedViewArgs{FeedArgs(Down, true)});
}

FeedViewEventArgs UserPopup::FeedArgs(WallPostsDirection direction, bool postsAdded) {
  FeedViewEventArgs delivery = DeliveryOf(*postsRequestManager, direction, postsAdded);
  delivery.feedViewWallType = FeedViewWallType::Profile;
  // Brings the pager's requests for newer or further posts back to this page's event table.
  delivery.eventListener = this;
  delivery.profileData = friendData;
  return delivery;
}

CellPrototype UserPopup::GetPrototypeCell(int index) const {
  // With 3 posts, indices 0 to 2 take the post template and index 3 the loading panel.
  return Posts().HasIndex(index) ? CellPrototype(postTemplate) : CellPrototype(loadingPanel);
}

void UserPopup::CellCreated(int, ICell* cell, QQuickItem*) {
  // The footer is no post card and gets no listener here.
  if (auto* card = cell->As<WallPostItem>()) card->SetOneListener(this);
}

void UserPopup::SetCellData(ICell* cell, int index) {
  auto* card = cell->As<WallPostItem>();
  // Must stay ahead of the lookup, as the footer's index equals the number of posts and lies
  // outside the list.
  if (!card) return;
  const auto post = Posts()[index];
  card->Setup(post->wall, post, WallPostItemViewType::Normal);
  // The card may have shown another post in the meantime, so the image is restored from the page's
  // record.
  if (lastSelectedPicture.contains(post->postId)) card->SetLastSelectedPicture(lastSelectedPicture[post->postId]);
}

void UserPopup::ReachedScrollEnd() {
  // With no posts, the first load or the footer's retry is in charge; a request already running
  // must not be doubled.
  if (!Posts().empty() && !postsRequestManager->RequestInProgress) RequestUserPosts(Down);
}
