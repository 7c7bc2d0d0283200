#pragma once

#include "map/kit/map_control.h"
#include "map/kit/map_view.h"

/// Lets the map glide on, and zoom on, after the last finger has left it.
class SmoothMapInertia : public Component {
  Q_OBJECT
  FIELD(MapView*, map)
  FIELD(MapControl*, control)
  /// What is left of the speed after each fixed step.
  OPTIONAL_FIELD(double, friction, 0.9)
  /// Whether the glide moves the map in fixed steps rather than in every frame.
  OPTIONAL_FIELD(bool, isFixedUpdate, false)

 public:
  bool IsGliding() const;

 protected:
  void OnStarted() override;

 private:
  /// A position or a movement: tiles of zoom 20, and zoom levels.
  struct Motion {
    QPointF tiles;
    double zoom = 0;
  };
  static constexpr int MAX_SAMPLES = 5;

  void FixedUpdate() override;
  void Update() override;
  bool AsksForFrames() const override { return isInteract || IsGliding(); }
  void OnMapPress();
  void OnMapRelease();
  Motion Pose() const;
  void Sample();
  void ApplyInertia(double timeDelta);

  bool isInteract = false;
  Motion previous;
  List<Motion> samples;
  /// For each fixed step.
  Motion speed;
};
