/*
 * Moves a panel with the finger and, on release, either reports a drag down or springs it back. A
 * drag down only raises `onDragDown`; closing is left to its listeners. The back key and taps on
 * the fade take another path, through `LeavePopup`, which calls the popup itself.
 */
#include "core/screens/popup_drag_panel_controller.h"

#include "core/screens/back_key.h"
#include "core/screens/tap_catcher.h"
#include "core/screens/ui_popup_base.h"

// Call this before `AddDragListener`: it subscribes to the back key again even when a drag-up
// listener has given that up. Releasing the key first keeps a repeated setup from subscribing
// twice.
void PopupDragPanelController::Setup(UIPopupBase* popup, QQuickItem* rect, bool closeAsDragDown) {
  isStandalone = false;
  targetPopup = popup;
  draggingRect = rect;
  ReleaseBackKey();
  if (androidBackButton) {
    androidBackButton->onPressed.Subscribe(this, &PopupDragPanelController::OnAndroidButtonBackHandler);
  }
  CatchFadeTaps(closeAsDragDown);
}

void PopupDragPanelController::CatchFadeTaps(bool closeAsDragDown) {
  QQuickItem* fade = targetPopup->GetFadeObject();
  if (!fade || !Objects::IsActiveSelf(fade)) return;
  auto* catcher = Objects::GetComponent<TapCatcher>(fade);
  if (!catcher) catcher = AddComponent<TapCatcher>(fade);
  // The fade keeps its catcher between setups, so the old subscription must go, or one tap would
  // act twice.
  catcher->onTapped.Clear();
  catcher->onTapped.Subscribe(
      this, [this, closeAsDragDown] { closeAsDragDown ? onDragDown.Raise() : LeavePopup(&UIPopupBase::Close); });
}

void PopupDragPanelController::SetupAsStandalone(QQuickItem* rect) {
  draggingRect = rect;
  isStandalone = true;
}

void PopupDragPanelController::AddDragListener(std::function<void()> dragUpCallback,
                                               std::function<void()> dragDownCallback) {
  if (dragUpCallback) {
    onDragUp.Subscribe(this, std::move(dragUpCallback));
    hasDragUp = true;
    ReleaseBackKey();
  }
  if (dragDownCallback) onDragDown.Subscribe(this, std::move(dragDownCallback));
}

void PopupDragPanelController::RemoveDragListeners() {
  onDragUp.Clear();
  onDragDown.Clear();
  hasDragUp = false;
  ReleaseBackKey();
}

// Clears all subscribers of the handler, not just this one.
void PopupDragPanelController::ReleaseBackKey() {
  if (androidBackButton) androidBackButton->onPressed.Clear();
}

void PopupDragPanelController::OnAndroidButtonBackHandler() { LeavePopup(&UIPopupBase::OnBack); }

void PopupDragPanelController::LeavePopup(void (UIPopupBase::*way)()) {
  if (!targetPopup || targetPopup->IsClosing()) return;
  (targetPopup.Get()->*way)();
  // A screen may stay, to go back a step or to ask first; its handle must then keep working.
  if (targetPopup->IsClosing()) SetHooksEnabled(false);
}

bool PopupDragPanelController::CanDrag() const {
  return AreHooksEnabled() && draggingRect && (isStandalone || (targetPopup && !targetPopup->IsClosing()));
}

void PopupDragPanelController::OnBeginDrag(const PointerEvent& event) {
  draggedMe = CanDrag();
  if (!draggedMe) return;
  // A panel caught while it springs back keeps its resting place.
  const double now = RectTransform(draggingRect).AnchoredPosition().y();
  // The check must come before `Kill`, which ends the spring. Caught at -40 on its way back to 0
  // with the finger at 500, the panel keeps `initY` 0 and gets `draggedY` 540, so the first move
  // gives 500 - 540 + 0 = -40 and nothing jumps.
  if (!springBack.IsActive()) initY = now;
  springBack.Kill();
  draggedY = event.position.y() - (now - initY);
}

void PopupDragPanelController::OnDrag(const PointerEvent& event) {
  if (!draggedMe || !CanDrag()) return;
  const double y = event.position.y() - draggedY + initY;
  // Without a drag-up listener, or when standalone, the panel stops at 0: a `y` of 30 becomes 0,
  // while -30 stays.
  RectTransform(draggingRect).SetAnchoredY(hasDragUp && !isStandalone ? y : std::min(y, 0.0));
}

void PopupDragPanelController::OnEndDrag(const PointerEvent& event) {
  // Clears the flag even when dragging is no longer allowed, so that no stale drag carries on.
  if (!std::exchange(draggedMe, false) || !CanDrag()) return;
  // Only the last movement counts, not the distance: -12 is a drag down, -8 is not. The panel
  // stays where it was let go, for the listener to move.
  if (event.delta.y() < DRAG_DELTA_DROP_THRESHOLD) return onDragDown.Raise();

  springBack = Tweens::MoveY(draggingRect, initY, UIPopupBase::OPEN_SECONDS, true).SetEase(Ease::OutQuint);
  // Any other release counts as a drag up, even one that ends below the resting place.
  onDragUp.Raise();
}

QML_TYPE(PopupDragPanelController)

#include "moc_popup_drag_panel_controller.cpp"
