#pragma once

#include "core/events/custom_event.h"

struct FriendItemArgs;

/// What the kit's rows and viewers tell the screens that hold them.

/// A row of a person, with a `FriendItemArgs`.
namespace FriendRowEvents {
inline constexpr char SHOW_FRIEND_PROFILE[] = "ShowFriendProfile";
inline constexpr char FRIEND_OPTIONS[] = "FriendOptions";
inline constexpr SharedEvent<FriendItemArgs> SELECT_TOGGLE{"SelectToggle"};
}  // namespace FriendRowEvents

/// The row of a favourite place or of a search result.
namespace PlaceRowEvents {
/// For a search result, when the map has arrived, with a `LocationItem::SearchPlaceArgs`.
inline constexpr char ON_SELECT_PLACE[] = "SelectPlace";
/// With a `FavoriteDataArgs`.
inline constexpr char UPDATE_USER_FAVORITE_DATA[] = "UpdateUserFavoriteData";
/// As the flight starts.
inline constexpr char ON_PRESS_PIN[] = "HideFavoritePopup";
}  // namespace PlaceRowEvents

/// The full-screen viewer.
namespace ViewerEvents {
/// As it closes.
inline constexpr SharedEvent<> EXIT_FULLSCREEN_VIEWER{"DeleteMe"};
/// With a `FullScreenImageSelectionArgs`.
inline constexpr char IMAGE_CHANGED[] = "FullScreenViewerImageChanged";
}  // namespace ViewerEvents
