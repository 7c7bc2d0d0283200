#pragma once

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "feed/highlights/highlight_post_controller.h"

/// The pager's gestures: vertical drags that resize its panel, on which it sits, and pulls beyond the end pages.
class HighlightsDragController : public Component, public IDragHandler {
  Q_OBJECT
  FIELD(BaseHighlightPostController*, highlightsPopup)
  FIELD(RecyclableScrollRect*, highlightsScrollRect)
  OPTIONAL_FIELD(double, snapBackAnimationDuration, 0.3)
  /// In screen widths.
  OPTIONAL_FIELD(double, overScrollFactor, 0.15)
  /// The panel's height in the present view state.
  Q_PROPERTY(double restHeight MEMBER restHeight WRITE SetRestHeight)

 public:
  bool AcceptsDrag(const PointerEvent& event) const override { return !event.IsHorizontal(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnCreated() override;

 private:
  void SetRestHeight(double height);
  void SnapToRest();
  void FinishDrag(bool changesState);
  void CheckOverScroll(double allowance);

  double restHeight = 0;
  double startingHeight = 0;
  DragDirection direction = DragDirection::None;
  bool startedDragging = false;
  bool isScrollReadReady = true;
  bool isLaidOut = false;
  Tween snap;
};

/// The bobbing pin that marks the focused post's place.
class HighlightPin : public Component {
  Q_OBJECT
  FIELD(QQuickItem*, pinTransform)
  FIELD(QQuickItem*, pinPointTransform)

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};
