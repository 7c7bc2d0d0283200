/*
 * Merges pages of posts by id and moves the continuation tokens. The tokens are saved before the
 * merge, so an empty `data` still marks the first page there.
 */
#include "core/loaders/posts_request_manager.h"

void PostsRequestManager::DeletePost(const QString& deletedPostId) {
  data.RemoveIf([id = deletedPostId](const auto& post) { return post->postId == id; });
}

void PostsRequestManager::SaveContinuationData(const Page& page, WallPostsDirection direction) {
  const bool down = direction == WallPostsDirection::Down;
  if (HasData(page)) (down ? downContinuationToken : upContinuationToken) = page->continuationToken;
  // The first page sets the upward token whatever its direction, since it also forms the top of
  // the list.
  if (page && data.empty()) upContinuationToken = page->continuationToken;
  if (down && !HasData(page)) hasMoreDataAtEnd = false;
}

bool PostsRequestManager::AddData(WallPostsDirection direction, const Page& page,
                                  const Ref<WallData>& requestingWallData) {
  Items posts = page ? page->data : Items();
  // Null posts must go before the loop, which dereferences each one.
  posts.RemoveIf([](const auto& post) { return !post || post->deleted; });
  for (const auto& post : posts) {
    if (!post->wall) post->wall = requestingWallData;
  }
  return Merge(direction, std::move(posts), &PostData::postId);
}

QML_TYPE(PostsRequestManager)
#include "moc_posts_request_manager.cpp"
