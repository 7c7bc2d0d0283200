#pragma once

#include "core/map/i_wrld_map_controller.h"
#include "core/screens/ui_system.h"
#include "map/kit/map_view.h"

/// Moves the map's camera for the screens: at once, by a jump behind the loading-city overlay, or by a flight.
class WrldMapController : public Component, public IWrldMapController {
  Q_OBJECT
  FIELD(MapView*, map)

 public:
  static constexpr double MaxSmoothMoveDistanceBeforeJumpInKMs = 5;

  LatLongAltitude GetWrldGeoPosition() const override { return LatLongAltitude(map->Position(), map->WholeZoom()); }
  double ZoomLevel() const override { return map->Zoom(); }
  GeoBounds VisibleBounds() const override { return map->Camera().Bounds(); }

  void IgnoreInputByMap(bool ignore) override { map->isIgnoringInput = ignore; }
  bool IsMapInputAllowed(int pointerId = -1) const override;

  void SetPosition(LatLong location, bool showLoading) override;
  void SmoothRotateTo(double panDegrees, double seconds) override;
  void SmoothMoveTo(LatLong location, SmoothMove move = {}) override;
  /// While there is such an item, a smooth move brings its place under that item's position, not to the middle.
  void AimAt(QQuickItem* item) { aim = item; }

 private:
  LatLong CentreFor(LatLong place, double zoom) const;
  void Fly(LatLong location, const SmoothMove& move, double kilometres);
  void FinishMove(const SmoothMove& move, double kilometres);
  void ShowLoadingCityPopupTest(LatLong location, bool showLoading);

  Inject<IUISystem> uiSystem;
  Weak<QQuickItem> aim;
  LatLong prevPos;
  bool skipFirstLoadingCityTest = true;
};
