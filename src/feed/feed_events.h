#pragma once

// The events that the feed's pieces send each other. Those that the home screen hears are in map/map_events.h, and
// those of the pager and its sources in core/events/feed_pager_events.h.

/// From a search result to the search screen.
namespace SearchEvents {
/// Carries `SearchArgs`.
inline constexpr char SEARCH_BUILDING[] = "SearchBuilding";
/// The row has opened a person's or a hashtag's screen.
inline constexpr char RESULT_OPENED[] = "SearchResultOpened";
}  // namespace SearchEvents

/// From the bar of categories that have posts in the visible part of the map.
namespace CategoryEvents {
/// No category has a post.
inline constexpr char ON_NO_RESULT[] = "OnNoResult";
/// Carries a `PostCategoryResultArgs`.
inline constexpr char EXPLORE_CATEGORY_REQUEST_RECEIVED[] = "ExploreCategoryRequestReceived";
}  // namespace CategoryEvents

/// From a page of the highlight pager, which asks for a state or to leave.
namespace HighlightEvents {
inline constexpr char COLLAPSE[] = "EventCollapse";
inline constexpr char EXPAND[] = "EventExpand";
inline constexpr char BACK[] = "EventBack";
inline constexpr char EXIT[] = "EventExit";
}  // namespace HighlightEvents

/// From the cells of the explore screen's lists.
namespace ExploreEvents {
/// Carries an `ExploreWallPostArgs`.
inline constexpr char POST_CLICKED[] = "ExplorePostClicked";
/// Carries a `CommunityArgs`.
inline constexpr char COMMUNITY_CLICKED[] = "ExploreCommunityClicked";
}  // namespace ExploreEvents
