/*
 * Tests how the movement of two touch points is told apart as a pinch or a twist, and how a
 * connector in a QML scene passes the twist on to the map.
 */
#include "core/input/map_touch_connector.h"
#include "support/media_stage.h"

namespace {

struct TurnableMap : Component, ITurnableMap {
  void Update() override { onBeforeUpdate.Raise(); }
  void TurnBy(double degrees) override { heading += degrees; }

  double heading = 0;
};

TEST(TouchMovement, TellsPinchesFromTwists) {
  const TouchMovement spread = DetectTouchMovement::Between({0, 0, 100, 0}, {-5, 0, 105, 0});
  EXPECT_EQ(spread.pinchDistanceDelta, 10);
  EXPECT_EQ(spread.pinchDistance, 110);
  EXPECT_EQ(spread.turnAngleDelta, 0);

  // Qt's polar angles are for y down.
  const TouchMovement twist = DetectTouchMovement::Between(QLineF::fromPolar(100, 1), QLineF::fromPolar(100, -1));
  // The line turns by 2 degrees and the delta is 3.1416, as turns are scaled by half of pi.
  EXPECT_NEAR(twist.turnAngle, 1, 1e-6);
  EXPECT_NEAR(twist.turnAngleDelta, 3.1416, 1e-3);
}

TEST(TouchMovement, ExactlyTwoFingersTurnTheMap) {
  using enum QEventPoint::State;
  MediaStage stage;
  auto* map = AddComponent<TurnableMap>(stage.engine.Canvas());
  stage.Load("Item { MapTouchConnector { rotateSensitivity: 2 } }");

  stage.Touch({{Pressed, {500, 1000}}, {Pressed, {700, 1000}}});
  stage.Touch({{Updated, {500, 1000}}, {Updated, {700, 1200}}});
  stage.Step(0.2);
  const double turned = map->heading;
  // 45 degrees times half of pi times the sensitivity of 2.
  EXPECT_NEAR(turned, 45 * std::numbers::pi, 0.01);

  // With a third finger down the heading stays put, though the first two moved on.
  stage.Touch({{Updated, {500, 1000}}, {Updated, {500, 1200}}, {Pressed, {100, 100}}});
  EXPECT_EQ(map->heading, turned);
  stage.Touch({{Released, {500, 1000}}, {Released, {500, 1200}}, {Released, {100, 100}}});
}

}  // namespace
