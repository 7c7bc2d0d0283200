#pragma once

#include <QLineF>
#include <numbers>
#include <optional>

/// How two fingers turned and spread since the previous frame; all 0 in a frame without such a gesture.
struct TouchMovement {
  /// Degrees times the turn ratio, counter-clockwise.
  double turnAngleDelta = 0;
  /// The direction from the first finger to the second, 0 to 360.
  double turnAngle = 0;
  /// Screen units, positive when the fingers spread.
  double pinchDistanceDelta = 0;
  double pinchDistance = 0;
};

/// Measures twists and pinches from frame to frame.
class DetectTouchMovement {
 public:
  static constexpr double PINCH_TURN_RATIO = std::numbers::pi / 2;

  /// Call it once in every frame.
  TouchMovement Calculate();

  /// Between two placings of the fingers, each a line from the first to the second.
  static TouchMovement Between(const QLineF& previous, const QLineF& current);
  /// Degrees counter-clockwise from the screen's x axis.
  static double Angle(QPointF pos1, QPointF pos2);

 private:
  struct Sample {
    qint64 frame;
    std::pair<int, int> ids;
    QLineF fingers;
  };

  std::optional<Sample> last;
};
