#pragma once

#include "core/data/wall_data.h"
#include "engine/widgets/label.h"
#include "map/pins/dynamic_location_pin.h"

/// The picture and name of a landmark, inside its wall's pin. The name shows while that pin is large enough, and keeps
/// inside the map near its edges.
class LandmarkPin : public DynamicLocationPin {
  Q_OBJECT
  FIELD(QQuickItem*, landmarkCG)
  FIELD(Label*, landmarkName)

 public:
  void Setup(const WallData& data);
  void Clear();

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  void AnimateFadeInOut(bool fadeIn);

  bool isVisible = false;
};
