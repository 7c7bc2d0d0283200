#pragma once

#include <QColor>

#include "core/data/geo.h"
#include "core/helpers/popup_paths.h"

/// The app's fixed values. Those that differ between installations, such as the server's address, are in `Settings`.
namespace Constants {

// Limits; sizes are in bytes.
inline constexpr int VIDEO_SIZE_LIMIT = 100'000'000;
inline constexpr int TEXTURE_SIZE_LIMIT = 4'000'000;
inline constexpr int POI_SCROLL_ITEM_LIMIT = 10;
inline constexpr int MIN_NAME_LENGTH = 2;

// Zoom levels
inline constexpr double EXTERNAL_MAP_ZOOM = 15;
inline constexpr double DEFAULT_CAMERA_ZOOM = 17;

// Distances in metres
inline constexpr double EARTH_RADIUS = 6'371'000;

inline constexpr QColor TIRVO_DEFAULT_COLOR(0, 148, 218);
inline constexpr LatLong GPS_COORDINATES_DEFAULT_POSITION(40.748596F, -73.98564F);

inline constexpr char USER_GRAPHICS_QUALITY[] = "UserGraphicsQuality";
inline constexpr char SEARCH_HISTORY_PEOPLE[] = "SearchHistoryPeople";
inline constexpr char SEARCH_HISTORY_PLACES[] = "SearchHistoryPlaces";
inline constexpr char SEARCH_HISTORY_TAGS[] = "SearchHistoryTags";
inline constexpr char MIME_TYPE_IMAGE_JPEG[] = "image/jpeg";
inline constexpr char ERROR_EXCEPTION_OCCURED[] = "Exception Occured";

// Usage events
inline constexpr char TRACK_EVENT_NAME_DEEP_LINK_CLICKED[] = "Deep Link Clicked";
inline constexpr char TRACK_EVENT_NAME_PUSH_NOTIF_CLICKED[] = "Push Notification Clicked";

}  // namespace Constants

/// Texts that leave the app in shares and invitations.
namespace ConstantTexts {

inline constexpr char TEXT_GET_STARTED_FORMAT[] = "To get started in TIRVO: {0}";

}  // namespace ConstantTexts

namespace CurrentBundleVersion {
inline constexpr char version[] = "3.5.2.138";
}  // namespace CurrentBundleVersion
