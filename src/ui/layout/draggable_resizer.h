#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// Lets the user pull a panel up to the full height of the screen.
class DraggableResizer : public Component, public IDragHandler {
  Q_OBJECT
  FIELD(double, duration)
  FIELD(QQuickItem*, rectTransform)
  /// The share of the full height at which the event is raised.
  FIELD(double, percentageToTriggerEventAt)

 public:
  /// Raises the event now, unless it was raised before.
  void TriggerEvent();

  Event<> OnEndDragAnimationComplete;

  bool AcceptsDrag(const PointerEvent& event) const override { return !event.IsHorizontal(); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void CheckTrigger();

  bool movedUp = false;
  bool triggeredEvent = false;
};
