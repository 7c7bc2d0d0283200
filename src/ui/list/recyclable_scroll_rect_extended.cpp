/*
 * Adds two events to the list's drag handling, each raised after the base class has done its part.
 */
#include "ui/list/recyclable_scroll_rect_extended.h"

void RecyclableScrollRectExtended::OnPotentialDrag(const PointerEvent& event) {
  RecyclableScrollRect::OnPotentialDrag(event);
  onPotentialDragDetected.Raise();
}

void RecyclableScrollRectExtended::OnBeginDrag(const PointerEvent& event) {
  RecyclableScrollRect::OnBeginDrag(event);
  isNewDrag = true;
  dragStartingPosition = ScrollPosition();
}

void RecyclableScrollRectExtended::OnDrag(const PointerEvent& event) {
  RecyclableScrollRect::OnDrag(event);
  // From a start of 100 with a threshold of 200, position 300 raises nothing yet, while 301 raises
  // the event.
  if (!isNewDrag || qAbs(ScrollPosition() - dragStartingPosition) <= dragEventThreshold) return;
  isNewDrag = false;
  onDragDetected.Raise();
}

QML_TYPE(RecyclableScrollRectExtended)

#include "moc_recyclable_scroll_rect_extended.cpp"
