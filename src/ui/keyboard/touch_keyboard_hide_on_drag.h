#pragma once

#include "engine/scroll/scroll_view.h"
#include "ui/keyboard/keyboard_listener.h"

/// Passes drags on to a scroll view, and puts the keyboard away when one goes up fast enough.
class TouchKeyboardHideOnDrag : public KeyboardListener, public IDragHandler {
  Q_OBJECT
  FIELD(ScrollView*, scrollRect)
  OPTIONAL_FIELD(double, hideTreshold, 10)

 public:
  void OnShowKeyboard(bool isShow) { visibleKB = isShow; }

  /// While the keyboard shows, also a drag that the view cannot use, so that it can put the keyboard away.
  bool AcceptsDrag(const PointerEvent& event) const override { return visibleKB || scrollRect->AcceptsDrag(event); }
  void OnPotentialDrag(const PointerEvent& event) override { scrollRect->OnPotentialDrag(event); }
  void OnBeginDrag(const PointerEvent& event) override { scrollRect->OnBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { scrollRect->OnEndDrag(event); }

  /// Raised after the keyboard was told to go.
  Event<> onHideGesture;

 protected:
  void OnKeyboardHeightChanged(double height) override { OnShowKeyboard(height > 0); }

 private:
  bool visibleKB = false;
};
