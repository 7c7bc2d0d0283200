#pragma once

#include "core/loaders/posts_request_manager.h"
#include "feed/explore/blocks/v3_base_block.h"

/// A block of posts, whatever its cells are.
class PostsBlock : public V3BaseBlock {
  Q_OBJECT
  FIELD(PostsRequestManager*, postsRequestManager)

 public:
  void Initialize(const Args& args) override;
  /// Clears the list and asks for the first page.
  virtual void StartPostsRequest();

  int ItemsCount() const override { return Posts().Count(); }
  void PullToRefresh() override { RequestPostsData(WallPostsDirection::Up); }
  void ReachedScrollEnd() override { RequestPostsData(WallPostsDirection::Down); }

 protected:
  /// Shows that a request runs. An override calls this first, and then gives the loader its parameters.
  virtual void RequestPostsData(WallPostsDirection dir);
  const List<Ref<PostData>>& Posts() const { return postsRequestManager->Data(); }
  /// Asks for the wall's posts in these categories.
  void RequestWallPosts(const Ref<WallData>& wall, WallPostsDirection dir, PostCategoryType categories);

 private:
  void StartFirstLoad() override { StartPostsRequest(); }
  QString FailureMessage() const override { return "Cannot get posts data"; }
};
