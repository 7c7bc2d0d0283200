#pragma once

#include "core/data/category_data.h"
#include "core/data/wall_data.h"

// The named events between the parts of the walls. Those of posts and their attachments, which other features
// also send and hear, are in posts/post_events.h.

/// Between a wall's board and its strips, chips and tiles.
namespace WallEvents {
/// From an episode's tile, with `TapToEpisodeEventArgs`.
inline constexpr char TAP_TO_EPISODE[] = "TapToEpisode";
/// From a running broadcast in the strip, with `WallLiveStreamPostArgs`.
inline constexpr char WALL_LIVE_STREAM_POST_CLICKED[] = "WallLiveStreamPostClicked";
/// From the strip of broadcasts, once it knows whether it has any.
inline constexpr char LIVE_STREAMS_HAS_NO_DATA[] = "LiveStreamsHasNoData";
inline constexpr char LIVE_STREAMS_HAS_DATA[] = "LiveStreamsHasData";
/// From a bar of category chips, with `ExploreWallCategoryChangedEventArgs`.
inline constexpr char EXPLORE_WALL_CATEGORY_CHANGED[] = "ExploreWallCategoryChanged";
/// From an event in the strip of events, with `IntegrationTabClickedEvent`.
inline constexpr char INTEGRATION_TAB_CLICKED_EVENT[] = "IntegrationTabClickedEvent";
/// From the strip of events, with `IntegrationsDataArgs`.
inline constexpr char GOT_INTEGRATIONS_DATA[] = "GotIntegrationsDataEvent";
}  // namespace WallEvents

/// From a comment's block, with `ReplyEventArgs`, or `HyperlinkEventArgs` for a link.
namespace CommentEvents {
inline constexpr char WRITE_REPLY[] = "WriteReply";
inline constexpr char DELETE[] = "DeleteReply";
inline constexpr char USER_PROFILE[] = "GoUserProfile";
inline constexpr char HYPERLINK[] = "OpenHyperlink";
}  // namespace CommentEvents

/// Between the composer and the screens that work with it.
namespace ComposerEvents {
/// From the composer, which has made way for the map.
inline constexpr char ON_CHANGE_LOCATION_EVENT[] = "OnChangeLocationEvent";
/// With `CreateFreePostArgs`.
inline constexpr char ON_LOCATION_CHANGED_EVENT[] = "OnLocationChangedEvent";
inline constexpr char ON_ABRUPT_CLOSE_EVENT[] = "OnAbruptCloseEvent";
/// From the date-time picker, with `DateTimePickerArgs`.
inline constexpr char DATETIME_PICKED_UP[] = "DateTimePickedUp";
/// From the check-in panel, with `CheckinArgs`.
inline constexpr char CHECKIN[] = "EventCheckIn";
}  // namespace ComposerEvents

/// The place that the user has confirmed for a post that is being written.
struct CreateFreePostArgs {
  Ref<WallData> wallData;
  Ref<PostCategoryData> categoryData;
  LatLongAltitude location;
};
