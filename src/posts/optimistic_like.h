#pragma once

#include "core/data/post_data.h"

class PathItemAsset;

/// The requests of a like button and the wall that they name.
struct LikeRequests {
  const PathItemAsset* like;
  const PathItemAsset* dislike;
  QString wallId;
};

/// Likes or unlikes the post at once and tells the server. A failure undoes the change on that post, also when `owner`
/// is gone; while it lives, `refresh` is called after each change and should repaint whatever post it shows by then.
void ToggleLike(const Ref<PostData>& post, const LikeRequests& requests, const QObject* owner,
                std::function<void()> refresh);

/// Opens the list of those who like the post, if anybody does.
void ShowLikes(const QString& wallId, const PostData& post);
