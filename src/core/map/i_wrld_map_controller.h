#pragma once

#include <functional>

#include "core/data/geo.h"
#include "core/map/zooms.h"
#include "engine/base/event.h"

/// How the camera goes to a place: `SmoothMoveTo(place, {.zoomLevel = 20, .transitionSpeed = 0.4})`.
struct SmoothMove {
  double zoomLevel = Constants::DEFAULT_CAMERA_ZOOM;
  bool jumpIfFarAway = true;
  /// Called on arrival, which for a jump is inside the call. It may outlive the caller: capture weak references.
  std::function<void()> OnOverHandler;
  /// The seconds of a flight; 0 takes the controller's `TransitionDuration`.
  double transitionSpeed = 0;
  /// Whether a jump may show the loading-city overlay.
  bool showLoading = true;
  /// Whether `OnSmoothMove` is raised afterwards.
  bool callHandlers = true;
  /// Kilometres. A place no further away leaves the map as it is, zoom included; a negative value always moves.
  double minDistance = 0.01;
};

/// A north-aligned part of the world.
struct GeoBounds {
  LatLong topLeft;
  LatLong bottomRight;
};

/// Moves, turns and queries the world map.
class IWrldMapController {
 public:
  virtual ~IWrldMapController() = default;

  /// A second after a smooth move has ended, with the kilometres travelled.
  Event<double> OnSmoothMove;
  /// The seconds of a flight whose caller gives none.
  double TransitionDuration = 3;

  /// The centre, with the whole zoom level as its altitude.
  virtual LatLongAltitude GetWrldGeoPosition() const = 0;
  /// The zoom with its fraction.
  virtual double ZoomLevel() const = 0;
  /// The smallest box around the whole view, however the map is turned.
  virtual GeoBounds VisibleBounds() const = 0;

  /// While set, gestures do not move, zoom or turn the map.
  virtual void IgnoreInputByMap(bool ignore) = 0;
  /// False while input is ignored, or the pointer is over a control. A negative id means the primary pointer.
  virtual bool IsMapInputAllowed(int pointerId = -1) const = 0;

  /// Centres the map at once and keeps the zoom.
  virtual void SetPosition(LatLong location, bool showLoading) = 0;
  virtual void SmoothRotateTo(double panDegrees, double seconds) = 0;
  virtual void SmoothMoveTo(LatLong location, SmoothMove move = {}) = 0;
};
