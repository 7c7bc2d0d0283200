/*
 * Changes a like locally before the server has answered and takes the change back if the request
 * fails. Both the reply handlers and the caller's card work on the same shared PostData.
 */
#include "posts/optimistic_like.h"

#include "core/helpers/constants.h"
#include "core/rest/request.h"
#include "core/screens/records/walls_screens.h"
#include "core/screens/ui_system.h"
#include "engine/scene/container.h"

namespace {

void SetLiked(PostData& post, bool liked) {
  post.iLikeIt = liked;
  post.likesCount += liked ? 1 : -1;
}

}  // namespace

void ToggleLike(const Ref<PostData>& post, const LikeRequests& requests, const QObject* owner,
                std::function<void()> refresh) {
  const bool liked = !post->iLikeIt;
  // Flag and count move together: an unliked post with 4 likes shows 5 at once, and 4 again after
  // a failure.
  SetLiked(*post, liked);
  refresh();
  (liked ? Post(requests.like) : Delete(requests.dislike))
      .With("wallId", requests.wallId)
      .With("postId", post->postId)
      .Send()
      .Always([post, liked](const auto& reply) {
        if (!reply) SetLiked(*post, !liked);
      })
      .Then(owner, [refresh](const auto& reply) {
        if (!reply) refresh();
      });
}

void ShowLikes(const QString& wallId, const PostData& post) {
  // A count of zero or less opens nothing.
  if (post.likesCount <= 0) return;
  Inject<IUISystem>()->Open(LikesArgs{.wallId = wallId, .postId = post.postId, .likesCount = post.likesCount});
}
