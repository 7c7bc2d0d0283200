/*
 * Compares the two touches of this frame with the sample that the last call left. Only an unbroken
 * pair yields movement; otherwise the result is all zeros.
 */
#include "core/input/detect_touch_movement.h"

#include <QtMath>

#include "engine/input/input.h"
#include "engine/time.h"

TouchMovement DetectTouchMovement::Calculate() {
  // Taken out at once, so that a frame without exactly two touches also ends the gesture.
  const auto previous = std::exchange(last, std::nullopt);
  const auto touches = Input::Current().Touches();
  if (touches.Count() != 2) return {};
  last = {Time::Frame(), {touches[0].id, touches[1].id}, {touches[0].position, touches[1].position}};
  const bool continues = previous && previous->ids == last->ids && last->frame - previous->frame <= 1;
  return continues ? Between(previous->fingers, last->fingers) : TouchMovement();
}

TouchMovement DetectTouchMovement::Between(const QLineF& previous, const QLineF& current) {
  TouchMovement movement;
  movement.pinchDistanceDelta = current.length() - previous.length();
  if (movement.pinchDistanceDelta != 0) movement.pinchDistance = current.length();

  const double angle = Angle(current.p1(), current.p2());
  // Takes the short way round across 0 degrees: from 350 to 10 gives 20, while from 10 to 350
  // gives 340, which becomes -20 below, before the ratio.
  const double turn = std::fmod(angle - Angle(previous.p1(), previous.p2()) + 360, 360);
  if (turn != 0) {
    movement.turnAngle = angle;
    movement.turnAngleDelta = (turn > 180 ? turn - 360 : turn) * PINCH_TURN_RATIO;
  }
  return movement;
}

double DetectTouchMovement::Angle(QPointF pos1, QPointF pos2) {
  const QPointF direction = pos2 - pos1;
  const double degrees = qRadiansToDegrees(std::atan2(direction.y(), direction.x()));
  return degrees < 0 ? degrees + 360 : degrees;
}
