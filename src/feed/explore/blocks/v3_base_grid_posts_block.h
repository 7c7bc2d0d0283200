#pragma once

#include "core/data/feed_view_event_args.h"
#include "feed/explore/blocks/posts_block.h"
#include "feed/explore/blocks/video_arbiter.h"
#include "feed/explore/cells/grid_posts.h"

/// Posts as a grid of thumbnails. A tap opens the feed pager, whose source the block then is.
class V3BaseGridPostsBlock : public PostsBlock {
  Q_OBJECT

 public:
  V3BaseGridPostsBlock();

  CellPrototype GetPrototypeCell(int cellIndex) const override;
  void SetCellData(ICell* cell, int cellIndex) final;
  void CellHidden(ICell*, int cellIndex) override { videos.Unbind(cellIndex); }

 protected:
  /// A block that knows the posts' experience type or community hands them on here.
  virtual void SetThumbnailData(V3BaseGridPost* cell, int cellIndex) { cell->Initialize(Posts()[cellIndex]); }
  void OnRequestResult(const DataRequestResultArgs& result) override;

 private:
  void OpenFeed(const ExploreWallPostArgs& tapped);
  FeedViewEventArgs Delivery(WallPostsDirection direction, bool postsAdded, const ExploreWallPostArgs& tapped = {});

  VideoArbiter videos;
  /// The pager that this block opened, until it has closed.
  Weak<ICustomEventListener> feedViewUI;
};
