#pragma once

#include "core/input/detect_touch_movement.h"
#include "engine/scene/component.h"

/// A map whose camera can be turned around the vertical axis.
class ITurnableMap {
 public:
  virtual ~ITurnableMap() = default;

  /// Adds to the camera's heading, so that the map turns counter-clockwise on the screen.
  virtual void TurnBy(double degrees) = 0;

  /// Raised once per update, before the map applies its own input.
  Event<> onBeforeUpdate;
};

/// Turns the map with a two-finger twist. It stands on or inside the object of an `ITurnableMap`.
class MapTouchConnector : public Component {
  Q_OBJECT
  OPTIONAL_FIELD(double, rotateSensitivity, 1)

 protected:
  void OnStarted() override;

 private:
  void OnUpdateInput();

  Weak<ITurnableMap> map;
  DetectTouchMovement touchMovement;
};
