#pragma once

#include "map/kit/map_view.h"

/// Keeps the width of the world in view the same on screens of any shape.
class MapCameraSize : public Component {
  Q_OBJECT
  FIELD(MapView*, map)
  /// The screen on which the map is not magnified.
  OPTIONAL_FIELD(double, initialWidth, Screen::REFERENCE_WIDTH)
  OPTIONAL_FIELD(double, initialHeight, Screen::REFERENCE_HEIGHT)

 protected:
  void OnStarted() override;

 private:
  void OnScreenSizeChanged();
};
