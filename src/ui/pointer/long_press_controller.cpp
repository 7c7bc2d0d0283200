/*
 * Adds up frame times from pointer-down in a routine and raises `onLongClick` if the sum passes
 * the limit; pointer-up stops the routine.
 */
#include "ui/pointer/long_press_controller.h"

#include "engine/input/input.h"
#include "engine/scene/action.h"

void LongPressController::OnCreated() {
  onLongClick.Subscribe(this, [handler = Action(this, target, action)] { handler.Invoke(); });
}

Task LongPressController::CountPress(int pointerId) {
  // With a `clickTime` of 2 and frames of 0.5 seconds, 2.0 still waits and 2.5 ends the loop.
  for (double currentClickTime = Time::Delta(); currentClickTime <= clickTime; currentClickTime += Time::Delta()) {
    co_await NextFrame();
  }
  // A drag that this same item takes brings no pointer-up.
  const auto drags = [=](const PointerEvent& touch) { return touch.id == pointerId && touch.dragging; };
  if (!Input::Current().Touches().Any(drags)) onLongClick.Raise();
}

QML_TYPE(LongPressController)

#include "moc_long_press_controller.cpp"
