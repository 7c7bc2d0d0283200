#pragma once

#include "core/data/geo.h"
#include "engine/tween/tween.h"
#include "map/kit/map_view.h"
#include "ui/images/url_image.h"

/// The base of the pins that follow the map by themselves. Its object has no size and stands on the pin's place.
class DynamicLocationPin : public Component {
  Q_OBJECT
  /// What the appear animation scales.
  OPTIONAL_FIELD(QQuickItem*, rootParent, nullptr)
  FIELD(QQuickItem*, body)
  FIELD(UrlImage*, pinRawImage)

 public:
  static constexpr double POP_SECONDS = 0.35;

 protected:
  void OnCreated() override;
  void OnEnabled() override { OnUpdate(); }
  /// Places the pin; runs whenever the view changes.
  virtual void OnUpdate();
  void AppearAnimation();
  /// Slides a name that stands centred on the pin inwards near an edge of the map, so that it stays whole, though never
  /// so far that it leaves the pin's middle.
  void KeepInsideMap(QQuickItem* name) const;

  Inject<MapView> map;
  LatLongAltitude location;
  bool isAppeared = false;
  Tween appearing;
};
