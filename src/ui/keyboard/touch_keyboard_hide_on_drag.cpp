/*
 * Drags reach the scroll view first; then the upward movement of a single event, not of the whole
 * drag, is compared with the threshold.
 */
#include "ui/keyboard/touch_keyboard_hide_on_drag.h"

#include "platform/display.h"

void TouchKeyboardHideOnDrag::OnDrag(const PointerEvent& event) {
  scrollRect->OnDrag(event);
  if (!visibleKB || event.delta.y() <= hideTreshold) return;
  Inject<IDisplay>()->HideKeyboard();
  onHideGesture.Raise();
}

QML_TYPE(TouchKeyboardHideOnDrag)

#include "moc_touch_keyboard_hide_on_drag.cpp"
