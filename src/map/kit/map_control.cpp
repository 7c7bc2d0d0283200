/*
 * Turns pointer and wheel events into calls on the MapView found from its own item. Presses fill
 * `fingers`, drags move its entries and pass the change of span to Carry, and a pointer lifting
 * anywhere removes its entry. The wheel only adds to `wheelZoom`, which Update spends over the
 * following frames.
 */
#include "map/kit/map_control.h"

#include "engine/input/input.h"
#include "map/kit/map_view.h"

namespace {

/// The share of the wheel's zoom that is made in a second.
constexpr double WHEEL_RATE = 14;
constexpr double LAST_WHEEL_STEP = 0.005;

}  // namespace

void MapControl::OnCreated() {
  map = Objects::GetComponent<MapView>(Item());
  Input::Current().onPointerUp.Subscribe(this, &MapControl::OnFingerUp);
}

void MapControl::OnPotentialDrag(const PointerEvent& event) {
  // Read before the finger is added, so a gesture's first finger clears the flag and a later one
  // sets it.
  isMultiTouch = !fingers.empty();
  fingers[event.id] = event.position;
  if (map->AllowsGestures()) map->onPress.Raise();
}

void MapControl::OnDrag(const PointerEvent& event) {
  if (event.secondary) {
    if (map->AllowsGestures()) map->SetHeading(map->Heading() + event.delta.x() * degreesPerUnit);
    return;
  }
  if (!fingers.contains(event.id)) return;
  const QLineF before = Span();
  fingers[event.id] = event.position;
  const QLineF now = Span();
  // The finger's new position is stored by now, so the map does not jump once gestures are allowed
  // again.
  if (!map->AllowsGestures()) return;

  // Fingers that go from 100 to 200 units apart zoom by log2(2) = 1 level; a single finger has no
  // length and only pans.
  const bool isPinch = before.length() > 0 && now.length() > 0;
  map->Carry(before.center(), now.center(), isPinch ? std::log2(now.length() / before.length()) : 0);
  map->onDrag.Raise();
}

void MapControl::OnFingerUp(const PointerEvent& event) {
  if (fingers.erase(event.id) && fingers.empty()) map->onRelease.Raise();
}

void MapControl::OnPointerClick(const PointerEvent& event) {
  if (!isMultiTouch) map->onTap.Raise(map->PositionAt(event.position));
}

void MapControl::TurnBy(double degrees) {
  if (TouchCount() > 1 && map->AllowsGestures()) map->SetHeading(map->Heading() + degrees);
}

bool MapControl::OnWheel(const WheelEvent& event) {
  wheelZoom += event.notches.y() * zoomPerNotch;
  wheelPoint = event.position;
  return true;
}

void MapControl::Update() {
  onBeforeUpdate.Raise();
  if (!map->AllowsGestures()) wheelZoom = 0;
  if (wheelZoom == 0) return;
  // A frame of 0.02 s makes 0.28 of what is left. Below the last step all of it is made, so
  // `wheelZoom` reaches exactly 0 and frames are no longer asked for.
  const double share = std::abs(wheelZoom) < LAST_WHEEL_STEP ? 1 : std::min(1.0, WHEEL_RATE * Time::Delta());
  map->Carry(wheelPoint, wheelPoint, wheelZoom * share);
  wheelZoom -= wheelZoom * share;
}

QML_TYPE(MapControl)
#include "moc_map_control.cpp"
