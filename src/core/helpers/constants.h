#pragma once

#include <QColor>

#include "core/data/geo.h"
#include "core/helpers/popup_paths.h"

/// The app's fixed values. Those that differ between installations, such as the server's address, are in `Settings`.
namespace Constants {

// Limits; sizes are in bytes.
inline constexpr int VIDEO_SIZE_LIMIT = 100'000'000;
inline constexpr int TEXTURE_SIZE_LIMIT = 4'000'000;
inline constexpr int AUTHORIZATION_MIN_PASSWORD = 8;
inline constexpr int SHARING_REMINDER_SHOW_TIMES = 3;
inline constexpr int USER_GRAPHICS_DEFAULT = 3;
inline constexpr int BIRTHDAY_DROPDOWN_YEARS_COUNT = 100;
inline constexpr int MAX_FAVORITE_WALL = 16;
inline constexpr int MAX_HASHTAG_BINDS = 10;
inline constexpr int MAX_CONVERSATION_MEMBERS = 15;
inline constexpr int INTEGRATION_TAB_ITEM_LIMIT = 2;
inline constexpr int POI_SCROLL_ITEM_LIMIT = 10;
inline constexpr int MIN_NAME_LENGTH = 2;
inline constexpr int SEARCH_MIN_TEXT_LENGHT = 3;

// Zoom levels
inline constexpr double EXTERNAL_MAP_ZOOM = 15;
inline constexpr double DEFAULT_CAMERA_ZOOM = 17;
inline constexpr double DEFAULT_MINIMAP_ZOOM = 170;
inline constexpr double CAMERA_ZOOM_HIDE_PINS = 13.95;
inline constexpr double CAMERA_ZOOM_HIDE_LANDMARKS = 9.95;
inline constexpr double CAMERA_ZOOM_HIDE_ALL = 8.5;

// Distances in metres
inline constexpr double EARTH_RADIUS = 6'371'000;
inline constexpr double CHECK_IN_ALLOW_DISTANCE = 100;
inline constexpr double DISTANCE_CHANGE_POS_SHOW_LOADING_CITY = 100;

/// Presses on the about screen's version that switch live video on or off.
inline constexpr int CLICKS_TO_UNLOCK_MODE = 7;
/// Seconds without typing before a search is sent.
inline constexpr double SEARCH_WAIT_TIME = 1.0;

inline constexpr QColor TIRVO_DEFAULT_COLOR(0, 148, 218);
inline constexpr LatLong GPS_COORDINATES_DEFAULT_POSITION(40.748596F, -73.98564F);
inline constexpr LatLong GPS_COORDINATES_NEW_YORK(40.7484F, -73.9857F);

inline constexpr char USER_GRAPHICS_QUALITY[] = "UserGraphicsQuality";
inline constexpr char SERVER_VERSION_API[] = "1";
inline constexpr char SEARCH_HISTORY_PEOPLE[] = "SearchHistoryPeople";
inline constexpr char SEARCH_HISTORY_PLACES[] = "SearchHistoryPlaces";
inline constexpr char SEARCH_HISTORY_TAGS[] = "SearchHistoryTags";
inline constexpr char MIME_TYPE_IMAGE_JPEG[] = "image/jpeg";
inline constexpr char ERROR_INVALID_GRANT[] = "invalid_grant";
inline constexpr char ERROR_EXCEPTION_OCCURED[] = "Exception Occured";
inline constexpr char ERROR_CHECK_IN_FAR_AWAY[] = "Check-in is possible within 100 meters";
inline constexpr char MSG_CHECKING_LOCATION[] = "Updating your location. Please wait";

// Usage events
inline constexpr char TRACK_EVENT_NAME_TAKE_ME_THERE[] = "Take Me There";
inline constexpr char TRACK_EVENT_NAME_CLICKED_HIGHLIGHTS[] = "Clicked Highlights";
inline constexpr char TRACK_EVENT_NAME_DEEP_LINK_CLICKED[] = "Deep Link Clicked";
inline constexpr char TRACK_EVENT_NAME_PUSH_NOTIF_CLICKED[] = "Push Notification Clicked";
inline constexpr char TRACK_EVENT_NAME_SELECTED_SEARCH_RESULT[] = "Selected Search Result";
inline constexpr char TRACK_EVENT_NAME_EXPANDED_POST_IN_HIGHLIGHTS_JOURNEY[] = "Expanded Post in Highlights/Journey";
inline constexpr char TRACK_EVENT_NAME_CLICKED_FEED_VIEW[] = "Feed View Clicked";
inline constexpr char TRACK_EVENT_NAME_CLICKED_EMPTY_WALL_VIEW[] = "Empty Wall View Clicked";

}  // namespace Constants

/// Texts that leave the app in shares and invitations.
namespace ConstantTexts {

inline constexpr char TEXT_TIRVO_APP_TITLE[] = "TIRVO";
inline constexpr char TEXT_GET_STARTED_FORMAT[] = "To get started in TIRVO: {0}";
/// Takes the sender, the chat's place and the link.
inline constexpr char TEXT_CHAT_INVITE_FORMAT[] =
    "{0} has invited you to a private chat pin at {1} created on Tirvo's map of the world, join the conversation: {2}";

}  // namespace ConstantTexts

namespace CurrentBundleVersion {
inline constexpr char version[] = "3.5.2.138";
}  // namespace CurrentBundleVersion
