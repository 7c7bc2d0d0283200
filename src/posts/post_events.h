#pragma once

#include "core/events/post_events.h"

/// The named events between post cards, their lists and the screens that they open.
namespace PostEvents {
inline constexpr char CREATE_NEW_POST[] = "CreateNewPost";
inline constexpr char DELETE_POST[] = "DeletePost";
inline constexpr char DECREMENT_POST_COUNT[] = "DecrementPost";
inline constexpr char IMAGE_SELECTED[] = "ImageSelected";
inline constexpr char UPDATE_VALUES[] = "UpdateValues";
inline constexpr char INCREMENT_COMMENTS_COUNT[] = "IncrementCommentsCount";
inline constexpr char DECREMENT_COMMENTS_COUNT[] = "DecrementCommentsCount";
}  // namespace PostEvents

/// The attachment page that the card in a list's cell has turned to.
struct ImageSelectionArgs {
  int imageIndex = 0;
  int cellIndex = 0;
};
