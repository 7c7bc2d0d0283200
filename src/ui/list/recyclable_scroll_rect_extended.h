#pragma once

#include "ui/list/recyclable_scroll_rect.h"

/// A recycling list that also tells when it is touched and when a drag has gone far enough to count.
class RecyclableScrollRectExtended : public RecyclableScrollRect {
  Q_OBJECT
  OPTIONAL_FIELD(double, dragEventThreshold, 200)

 public:
  /// Once a drag, when the content has moved more than `dragEventThreshold`.
  Event<> onDragDetected;
  Event<> onPotentialDragDetected;

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  bool isNewDrag = false;
  double dragStartingPosition = 0;
};
