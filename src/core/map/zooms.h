#pragma once

/// Zoom levels of the map.
namespace Constants {

/// Where the map opens, and where it goes to find the user.
inline constexpr double DEFAULT_CAMERA_ZOOM = 17;
/// What an outside maps app is asked to show a place at.
inline constexpr double EXTERNAL_MAP_ZOOM = 15;

}  // namespace Constants
