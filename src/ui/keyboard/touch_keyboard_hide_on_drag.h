#pragma once

#include "engine/scroll/scroll_view.h"
#include "ui/keyboard/keyboard_listener.h"

/// Passes drags on to a scroll view, and tells when one goes up fast enough to put the keyboard away.
class TouchKeyboardHideOnDrag : public KeyboardListener, public IDragHandler {
  Q_OBJECT
  FIELD(ScrollView*, scrollRect)
  OPTIONAL_FIELD(double, hideTreshold, 10)

 public:
  void OnShowKeyboard(bool isShow) { visibleKB = isShow; }

  void OnBeginDrag(const PointerEvent& event) override { scrollRect->OnBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { scrollRect->OnEndDrag(event); }

  Event<> onHideGesture;

 protected:
  void OnKeyboardHeightChanged(double height) override { OnShowKeyboard(height > 0); }

 private:
  bool visibleKB = false;
};
