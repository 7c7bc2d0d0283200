#pragma once

#include "core/data/feed_view_event_args.h"
#include "core/loaders/posts_request_manager.h"

/// Everything a loader holds, for the feed pager. The source adds who and what it is.
inline FeedViewEventArgs DeliveryOf(const PostsRequestManager& loader, WallPostsDirection direction, bool postsAdded) {
  return {.postRootData = MakeRef<PostRootData>({.data = loader.Data()}),
          .direction = direction,
          .noNewResult = !postsAdded,
          .hasMorePostsAtEnd = loader.HasMoreDataAtEnd(),
          .hasMorePostsAtStart = loader.HasMoreDataAtStart()};
}
