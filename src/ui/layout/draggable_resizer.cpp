/*
 * Grows the panel by each upward movement and, on release, hands the rest of the way to a tween.
 * Both run the same height check, whose flag lets the event through once.
 */
#include "ui/layout/draggable_resizer.h"

#include "engine/tween/tween.h"

namespace {
constexpr double FULL_HEIGHT = Screen::REFERENCE_HEIGHT;
}  // namespace

void DraggableResizer::TriggerEvent() {
  if (!std::exchange(triggeredEvent, true)) OnEndDragAnimationComplete.Raise();
}

void DraggableResizer::OnDrag(const PointerEvent& event) {
  movedUp = event.delta.y() > 0;
  if (!movedUp) return;
  RectTransform(rectTransform).SetHeight(std::min(rectTransform->height() + event.delta.y(), FULL_HEIGHT));
  CheckTrigger();
}

void DraggableResizer::OnEndDrag(const PointerEvent& event) {
  // The last drag event decides: after a final movement down, the panel stays at the height it has
  // reached.
  if (!movedUp) return;
  Tweens::Height(rectTransform, FULL_HEIGHT, duration).SetEase(Ease::Linear).OnUpdate(this, [this] { CheckTrigger(); });
}

void DraggableResizer::CheckTrigger() {
  if (rectTransform->height() / FULL_HEIGHT >= percentageToTriggerEventAt) TriggerEvent();
}

QML_TYPE(DraggableResizer)

#include "moc_draggable_resizer.cpp"
