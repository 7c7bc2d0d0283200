#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class BackKeyHandler;
class UIPopupBase;

/// The handle by which a panel is pulled: a flick down closes it, any other release springs it back.
class PopupDragPanelController : public Component, public IDragHandler {
  Q_OBJECT
  Q_MOC_INCLUDE("core/screens/back_key.h")
  /// A standalone handle has none.
  OPTIONAL_FIELD(BackKeyHandler*, androidBackButton, nullptr)

 public:
  /// A release whose last movement is below this is a drag down.
  static constexpr double DRAG_DELTA_DROP_THRESHOLD = -8;

  /// Also gives the back key and a tap on the fade to the popup; with `closeAsDragDown` that tap counts as a drag down.
  void Setup(UIPopupBase* popup, QQuickItem* rect, bool closeAsDragDown);
  /// For a panel that is not a popup.
  void SetupAsStandalone(QQuickItem* rect);
  /// Either may be empty. One for dragging up lets the panel rise above its place and takes the back key away.
  void AddDragListener(std::function<void()> dragUpCallback, std::function<void()> dragDownCallback);
  void RemoveDragListeners();
  void OnAndroidButtonBackHandler();
  /// For whoever moves the panel elsewhere: the spring would outlast a quicker slide and undo it.
  void StopSpringingBack() { springBack.Kill(); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void CatchFadeTaps(bool closeAsDragDown);
  void LeavePopup(void (UIPopupBase::*way)());
  void ReleaseBackKey();
  bool CanDrag() const;

  QPointer<QQuickItem> draggingRect;
  Weak<UIPopupBase> targetPopup;
  double initY = 0;
  double draggedY = 0;
  bool draggedMe = false;
  bool isStandalone = false;
  bool hasDragUp = false;
  Tween springBack;
  Event<> onDragUp;
  Event<> onDragDown;
};
