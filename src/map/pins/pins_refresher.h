#pragma once

#include "core/map/i_pins_manager.h"
#include "map/camera/smooth_map_inertia.h"

/// Asks for new pins when a drag, a zoom or a flight has changed the view enough.
class PinsRefresher : public Component {
  Q_OBJECT
  FIELD(MapView*, map)
  FIELD(SmoothMapInertia*, inertia)
  /// The units that the map must have moved, at any zoom.
  FIELD(double, updateDistance)

 public:
  static constexpr double MAP_ZOOM_STEP_TO_REFRESH = 0.9;

 protected:
  void OnStarted() override;

 private:
  Task AwaitRest();
  void OnRelease();
  void OnChangeZoom();
  void Refresh();

  Inject<IPinsManager> pinsManager;
  LatLong lastRefreshLocation;
  double lastRefreshZoomLevel = 0;
  bool isLocationChanged = false;
  Routine restWait;
};
