#pragma once

#include <optional>

#include "core/data/feed_view_event_args.h"
#include "core/data/screen_modes.h"
#include "core/data/search_data.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/helpers/popup_paths.h"

/// "V2SearchBuildingViewPopup": labels a found place on the map in place of the pins.
struct SearchBuildingViewArgs {
  static constexpr auto ID = Constants::POPUP_NAME_SEARCH_BUILDING_VIEW;

  /// Shows nothing when it has no position.
  Ref<PoiSearchData> place;
};

/// "Feed/V3FeedViewPopup": the full-screen feed of a source of posts.
struct FeedViewArgs {
  static constexpr auto ID = Constants::POPUP_FEED_VIEW;

  /// The first delivery; none for a source that calls `SetOneListener` and delivers later.
  std::optional<FeedViewEventArgs> delivery;
};

/// "Feed/V3FeedViewEmptyPopup": a place without posts of its own, and those of its area by category.
struct FeedViewEmptyArgs {
  static constexpr auto ID = Constants::POPUP_FEED_EMPTY_VIEW;

  Ref<WallData> wall;
};

/// "Feed/V3FeedPostMapPopup": a post's place on the app's map or on an outside one.
struct FeedPostMapArgs {
  static constexpr auto ID = Constants::POPUP_FEED_VIEW_POST_MAP;

  Ref<SimpleWallData> wall;
  Ref<PostData> post;
};

/// "Feed/V3FeedPostPropertiesPopup": a post's menu in the feed, from which it is reported.
struct FeedPostPropertiesArgs {
  static constexpr auto ID = Constants::POPUP_FEED_VIEW_POST_PROPERTIES;

  Ref<SimpleWallData> wall;
  Ref<PostData> post;
};

/// "V2HighlightsExplore": the highlights that a source of posts delivers.
struct HighlightExploreArgs {
  static constexpr auto ID = Constants::POPUP_NAME_HIGHLIGHT_EXPLORE;

  /// Hears the requests for more, and answers with further deliveries.
  Weak<ICustomEventListener> source;
  FeedViewEventArgs delivery;
  QString title;
};

/// "V2HighlightsUserJourney": one user's posts as highlights.
struct HighlightJourneyArgs {
  static constexpr auto ID = Constants::POPUP_NAME_HIGHLIGHT_JOURNEY;

  Ref<PostRootData> firstPage;
  QString userId;
  QString title;
};

/// "Location/V3LocationPopup": the page of one place over the map. It is given the wall, or only its id and fetches it.
struct LocationArgs {
  static constexpr auto ID = Constants::POPUP_LOCATION_VIEW;

  Ref<WallData> wall;
  /// Read when there is no `wall`.
  QString wallId;
  /// The page that it starts on.
  BlockType page = BlockType::None;
};

/// "Explore/V3ExploreWall": the posts, friends' posts and communities around the visible part of the map.
struct ExploreWallArgs {
  static constexpr auto ID = Constants::POPUP_NAME_WALL_EXPLORE_NEARBY;

  /// The page that it starts on.
  BlockType page = BlockType::None;
};
