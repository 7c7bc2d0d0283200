/*
 * Shows posts as thumbnails and acts as the data source of the feed pager that a tap opens. The
 * pager's requests for newer or more posts run through the same loader as the grid's own
 * scrolling, and each result updates the grid first and then the open pager. Play and stop events
 * go to the video arbiter, which knows videos by their position in the grid.
 */
#include "feed/explore/blocks/v3_base_grid_posts_block.h"

#include "core/helpers/popup_paths.h"
#include "core/screens/ui_popup_base.h"
#include "feed/pager/feed_events.h"
#include "feed/pager/loader_delivery.h"
#include "posts/attachments/post_graphic_item_video.h"

void V3BaseGridPostsBlock::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  // The event table, with the loader's results, is served first; the names below are handled in
  // addition.
  PostsBlock::OnEvent(sender, evName, args);
  if (evName == V3BaseGridPost::EVENT_EXPLORE_POST_CLICKED) {
    if (const auto tapped = args.Get<ExploreWallPostArgs>()) OpenFeed(*tapped);
  } else if (evName == FeedEvents::REQUEST_NEWER) {
    RequestPostsData(WallPostsDirection::Up);
  } else if (evName == FeedEvents::REQUEST_MORE) {
    RequestPostsData(WallPostsDirection::Down);
  } else if (evName == FeedEvents::EXIT_FEED_VIEW) {
    feedViewUI = nullptr;
  } else if (evName == AttachmentEvents::VIDEO_PLAY || evName == AttachmentEvents::VIDEO_STOP) {
    videos.OnVideoChanged(sender, evName == AttachmentEvents::VIDEO_PLAY);
  }
}

CellPrototype V3BaseGridPostsBlock::GetPrototypeCell(int cellIndex) const {
  // A post with no attachments gets the text cell, and one with a single image or more gets the
  // attachment cell.
  return Posts()[cellIndex]->attachments.empty() ? view->TextCellTemplate() : view->CellTemplate();
}

void V3BaseGridPostsBlock::SetCellData(ICell* cell, int cellIndex) {
  auto* thumbnail = cell->As<V3BaseGridPost>();
  if (!thumbnail) return;
  // The position may have held a video before, and its new content may have none.
  videos.Unbind(cellIndex);
  SetThumbnailData(thumbnail, cellIndex);
  const auto* media = cell->As<V3ExploreWallAttachmentPost>();
  // The thumbnail must be filled before this, as that is when it picks its graphic. A text cell or
  // a graphic that is not a video gives null here, and nothing is bound.
  if (auto* video = qobject_cast<PostGraphicItemVideo*>(media ? media->PostGraphicController() : nullptr)) {
    videos.Bind(cellIndex, video);
  }
}

void V3BaseGridPostsBlock::OnRequestResult(const DataRequestResultArgs& result) {
  PostsBlock::OnRequestResult(result);
  // The pager is told even when no posts were added, so it learns that its request has ended, but
  // not when the list is empty.
  if (!feedViewUI || Posts().empty()) return;
  feedViewUI->OnEvent(this, FeedEvents::ON_RECEIVE_FEED_VIEW_DATA, Delivery(result.direction, result.newDataAdded));
}

void V3BaseGridPostsBlock::OpenFeed(const ExploreWallPostArgs& tapped) {
  const FeedViewEventArgs delivery = Delivery(WallPostsDirection::Down, true, tapped);
  // A pager that is still open gets the tapped post as its new focus instead of a second popup.
  if (feedViewUI) return feedViewUI->OnEvent(this, FeedEvents::ON_RECEIVE_FEED_VIEW_DATA, delivery);
  feedViewUI = uiSystem->ShowPopup<ICustomEventListener>(Constants::POPUP_FEED_VIEW, false, {delivery});
}

FeedViewEventArgs V3BaseGridPostsBlock::Delivery(WallPostsDirection direction, bool postsAdded,
                                                 const ExploreWallPostArgs& tapped) {
  const bool isArea = GetBlockType() == BlockType::Area;
  FeedViewEventArgs delivery = DeliveryOf(*postsRequestManager, direction, postsAdded);
  delivery.focusedPost = tapped.postData;
  // Every block type other than Area is presented as the friends' feed.
  delivery.feedViewWallType = isArea ? FeedViewWallType::ExploreArea : FeedViewWallType::ExploreFriends;
  // This routes the pager's requests and its exit back to OnEvent.
  delivery.eventListener = this;
  delivery.experienceTypeData = tapped.experienceTypeData;
  delivery.communityData = tapped.communityData;
  return delivery;
}

#include "moc_v3_base_grid_posts_block.cpp"
