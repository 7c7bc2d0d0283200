/*
 * Answers questions about the camera by asking the map controller anew on each call, so no
 * position or zoom is cached here. The layer tests compare the current zoom with three thresholds,
 * and the distances are computed from coordinates alone.
 */
#include "core/map/wrld_map_helper.h"

#include <QtMath>

#include "engine/scene/container.h"

namespace WrldMapHelper {
namespace {

// At zoom 12 the pins are hidden while landmarks and overlay show; at 9 only the overlay is left,
// and at 8 nothing.
constexpr double CAMERA_ZOOM_HIDE_PINS = 13.95;
constexpr double CAMERA_ZOOM_HIDE_LANDMARKS = 9.95;
constexpr double CAMERA_ZOOM_HIDE_ALL = 8.5;

Inject<IWrldMapController> Controller() { return {}; }

// The squared sine of half the angle: 60 degrees give 0.25, 180 give 1.
double Haversine(double degrees) { return std::pow(std::sin(qDegreesToRadians(degrees) / 2), 2); }

}  // namespace

LatLong CurrentLocation() { return GetCameraMapCenter().GetLatLong(); }

LatLongAltitude GetCameraMapCenter() { return Controller()->GetWrldGeoPosition(); }

LatLongAltitude GetCameraMapCorner(CameraMapCorner corner) {
  const auto [topLeft, bottomRight] = Controller()->VisibleBounds();
  switch (corner) {
    case CameraMapCorner::LeftTop: return topLeft;
    // Mixed corners borrow from both ends: with a top left of 50,10 and a bottom right of 40,20
    // this is 50,20.
    case CameraMapCorner::RightTop: return LatLong(topLeft.GetLatitude(), bottomRight.GetLongitude());
    case CameraMapCorner::LeftBottom: return LatLong(bottomRight.GetLatitude(), topLeft.GetLongitude());
    case CameraMapCorner::RightBottom: return bottomRight;
  }
  return {};
}

CornerValues GetCornerValues() {
  using enum CameraMapCorner;
  const auto value = [](CameraMapCorner corner) { return GetCameraMapCorner(corner).GetLatLong().ToParameter(); };
  return {value(LeftTop), value(RightTop), value(LeftBottom), value(RightBottom)};
}

double MapZoomLevel() { return Controller()->ZoomLevel(); }
// Both this test and the next are strict, so at exactly 13.95 neither holds.
bool IsLandmarkOnlyZoom() { return MapZoomLevel() < CAMERA_ZOOM_HIDE_PINS; }
bool IsPinsVisibleZoom() { return MapZoomLevel() > CAMERA_ZOOM_HIDE_PINS; }
bool IsLandmarksVisibleZoom() { return MapZoomLevel() > CAMERA_ZOOM_HIDE_LANDMARKS; }
bool IsOverlayVisibleZoom() { return MapZoomLevel() > CAMERA_ZOOM_HIDE_ALL; }

void LocateTo(LatLong location, double zoomLevel) { Controller()->SmoothMoveTo(location, {.zoomLevel = zoomLevel}); }

void RotateTo(double panDegrees) { Controller()->SmoothRotateTo(panDegrees, DefaultRotationDuration); }

double GetDistance(LatLong from, LatLong to) {
  // Meridians draw together towards the poles: with both points at latitude 60 the factor is 0.25,
  // which about halves the distance for a small step in longitude.
  const double narrowing =
      std::cos(qDegreesToRadians(from.GetLatitude())) * std::cos(qDegreesToRadians(to.GetLatitude()));
  // Rounding can lift the sum just above 1 for opposite points, and the root of 1 - a would then
  // be NaN.
  const double a = std::min(1.0, Haversine(to.GetLatitude() - from.GetLatitude()) +
                                     narrowing * Haversine(to.GetLongitude() - from.GetLongitude()));
  return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * Constants::EARTH_RADIUS;
}

double GetDistance(const LatLongAltitude& from, const LatLongAltitude& to) {
  return GetDistance(from.GetLatLong(), to.GetLatLong());
}

QString GetMapTypeId(MapSource source) {
  if (source == MapSource::GoogleMaps) return "google.relief";
  return source == MapSource::OpenStreetMaps ? "osm.mapnik" : "custom.custom";
}

}  // namespace WrldMapHelper
