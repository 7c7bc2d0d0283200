#pragma once

#include "map/pins/wall_activity_pin.h"

/// The wall pins on the map. It only grows, and a pin keeps its wall for as long as that stays in view.
class WallPinPool : public Component {
  Q_OBJECT
  FIELD(MapView*, map)
  FIELD(QQmlComponent*, pinTemplate)
  FIELD(QQuickItem*, wallsRoot)
  FIELD(QQuickItem*, landmarksRoot)

 public:
  void Rebuild(List<Ref<WallData>> walls, ICustomEventListener* listener);
  /// A pin that is not part of the pool.
  WallActivityPin* MakePin(QQuickItem* parent) const;
  QQuickItem* WallsRoot() const { return wallsRoot; }
  QQuickItem* LandmarksRoot() const { return landmarksRoot; }

 protected:
  void OnCreated() override;

 private:
  void Give(WallActivityPin* pin, const Ref<WallData>& wall, bool reinit) const;
  void UpdatePositions() const;

  List<WallActivityPin*> pinObjects;
};
