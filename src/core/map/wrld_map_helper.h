#pragma once

#include "core/data/system_configuration_data.h"
#include "core/map/i_wrld_map_controller.h"

/// Shortcuts to the map controller, the zoom rules of the pin layers, and distances.
namespace WrldMapHelper {

enum class CameraMapCorner { LeftTop, RightTop, LeftBottom, RightBottom };

/// The corners of the visible area as requests take them, each "latitude,longitude".
struct CornerValues {
  QString topLeft;
  QString topRight;
  QString bottomLeft;
  QString bottomRight;
};

inline constexpr double DefaultRotationDuration = 0.4;

LatLong CurrentLocation();
/// The centre, with the whole zoom level as its altitude.
LatLongAltitude GetCameraMapCenter();
LatLongAltitude GetCameraMapCorner(CameraMapCorner corner);
CornerValues GetCornerValues();

double MapZoomLevel();
bool IsLandmarkOnlyZoom();
bool IsPinsVisibleZoom();
bool IsLandmarksVisibleZoom();
bool IsOverlayVisibleZoom();

void LocateTo(LatLong location, double zoomLevel);
void RotateTo(double panDegrees);

/// Metres along the earth's surface.
double GetDistance(LatLong from, LatLong to);
double GetDistance(const LatLongAltitude& from, const LatLongAltitude& to);

QString GetMapTypeId(MapSource source);

}  // namespace WrldMapHelper
