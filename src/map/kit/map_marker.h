#pragma once

#include "core/data/geo.h"
#include "engine/scene/component.h"

class MapView;

/// Stands the item `marker` on the map by its transform origin. The item belongs to the template of a screen, and
/// leaves the map with that screen at the latest.
class MapMarker : public Component {
  Q_OBJECT
  FIELD(QQuickItem*, marker)

 public:
  void Place(LatLong where);
  void Remove();

 protected:
  void OnCreated() override;
  void OnDestroyed() override { Remove(); }

 private:
  void Follow();

  Inject<MapView> map;
  LatLong position;
  Subscription following;
};
