#pragma once

#include "core/events/post_events.h"

/// The named events between post cards, their lists and the screens that they open.
namespace PostEvents {
inline constexpr SharedEvent<WallNewPostArgs> CREATE_NEW_POST{"CreateNewPost"};
inline constexpr char DELETE_POST[] = "DeletePost";
inline constexpr char DECREMENT_POST_COUNT[] = "DecrementPost";
inline constexpr char IMAGE_SELECTED[] = "ImageSelected";
inline constexpr char UPDATE_VALUES[] = "UpdateValues";
inline constexpr char INCREMENT_COMMENTS_COUNT[] = "IncrementCommentsCount";
inline constexpr char DECREMENT_COMMENTS_COUNT[] = "DecrementCommentsCount";
}  // namespace PostEvents

/// What an attachment's view sends with "DeleteMe", asking whoever holds it to remove the view, its sender.
struct RemoveAttachmentArgs {};

/// What an attachment's view tells whoever holds it; "PreviewMe" carries its `GraphicItemEvent` when it has one.
namespace AttachmentEvents {
inline constexpr SharedEvent<RemoveAttachmentArgs> DELETE_ME{"DeleteMe"};
inline constexpr char PREVIEW_ME[] = "PreviewMe";
inline constexpr char UPLOAD_LIMIT[] = "UploadLimit";
inline constexpr char IMAGE_LOADED[] = "ImageLoaded";
inline constexpr char IMAGE_FAILED[] = "ImageFailed";
inline constexpr char VIDEO_PLAY[] = "VideoPlaying";
inline constexpr char VIDEO_STOP[] = "VideoStopped";
}  // namespace AttachmentEvents

/// The attachment page that the card in a list's cell has turned to.
struct ImageSelectionArgs {
  int imageIndex = 0;
  int cellIndex = 0;
};
