#pragma once

#include "map/pins/wall_activity_pin.h"

/// The wall pins on the map. It only grows, up to `MOST_PINS`, and a pin keeps its wall for as long as that stays in
/// view. Walls of a reply beyond that many get no pin; they stay in the reply's data.
///
/// Pins are placed for the view of the moment; while the map only pans, their two layers move instead of each pin.
class WallPinPool : public Component {
  Q_OBJECT
  FIELD(MapView*, map)
  FIELD(QQmlComponent*, pinTemplate)
  FIELD(QQuickItem*, wallsRoot)
  FIELD(QQuickItem*, landmarksRoot)
  /// How each icon mode looks, by the number of the `IconType`, for all the pins.
  LIST_FIELD(PinLook, looks)

 public:
  /// A phone's view holds about 180 discs side by side (1080 by 2340 units, a disc 120 across). The pool allows twice
  /// that for views so crowded that pins overlap; beyond it, more pins would mostly lie under others.
  static constexpr int MOST_PINS = 360;

  void Rebuild(List<Ref<WallData>> walls, ICustomEventListener* listener);
  /// A pin that is not part of the pool.
  WallActivityPin* MakePin(QQuickItem* parent) const;
  QQuickItem* WallsRoot() const { return wallsRoot; }
  QQuickItem* LandmarksRoot() const { return landmarksRoot; }

 protected:
  void OnCreated() override;

 private:
  void Give(WallActivityPin* pin, const Ref<WallData>& wall, bool reinit) const;
  void FollowView();
  void UpdatePositions();

  List<WallActivityPin*> pinObjects;
  /// The view for which the pins were placed.
  MapCamera placedFor;
};
