#pragma once

/// Names under which values are stored on the device. They are read back after an update, so they never change.
namespace Constants {

inline constexpr char USER_GRAPHICS_QUALITY[] = "UserGraphicsQuality";
/// The searches of each kind, in `UserSettings`.
inline constexpr char SEARCH_HISTORY_PEOPLE[] = "SearchHistoryPeople";
inline constexpr char SEARCH_HISTORY_PLACES[] = "SearchHistoryPlaces";
inline constexpr char SEARCH_HISTORY_TAGS[] = "SearchHistoryTags";

}  // namespace Constants
