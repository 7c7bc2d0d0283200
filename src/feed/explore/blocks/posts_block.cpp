/*
 * Ties a block's view to its posts loader. A request updates the loading indicators here first,
 * and a subclass then starts the loader, for instance through RequestWallPosts.
 */
#include "feed/explore/blocks/posts_block.h"

void PostsBlock::Initialize(const Args& args) {
  V3BaseBlock::Initialize(args);
  postsRequestManager->Init();
  postsRequestManager->SetOneListener(this);
}

void PostsBlock::StartPostsRequest() {
  Reset(postsRequestManager);
  // The reset may have cut off a pull to refresh, so its row is hidden here.
  view->SetHeaderShowing(false);
  RequestPostsData(WallPostsDirection::Down);
}

void PostsBlock::RequestPostsData(WallPostsDirection dir) {
  view->SetQuickLoading(true);
  if (IsPullToRefresh(postsRequestManager, dir)) view->SetHeaderShowing(true);
}

void PostsBlock::RequestWallPosts(const Ref<WallData>& wall, WallPostsDirection dir, PostCategoryType categories) {
  const RequestParameters parameters{
      {"wallId", wall->id}, {"direction", ToText(dir)}, {"category", ToText(categories)}};
  postsRequestManager->RequestData(parameters, dir, {}, {}, wall);
}

#include "moc_posts_block.cpp"
