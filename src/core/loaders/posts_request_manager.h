#pragma once

#include "core/data/post_data.h"
#include "core/loaders/data_request_manager.h"

/// The paged loader of posts. It never holds a post twice, nor a deleted one.
class PostsRequestManager : public DataRequestManager<PostData, PostRootData> {
  Q_OBJECT

 public:
  void DeletePost(const QString& deletedPostId);

 protected:
  bool HasData(const Page& page) const override { return page && !page->data.empty(); }
  void SaveContinuationData(const Page& page, WallPostsDirection direction) override;
  bool AddData(WallPostsDirection direction, const Page& page, const Ref<WallData>& requestingWallData) override;
};
