#pragma once

#include "ui/keyboard/keyboard_listener.h"

/// Lifts a panel, and shortens a scroll view, by half the keyboard's height.
class InputFieldMover : public KeyboardListener {
  Q_OBJECT
  FIELD(QQuickItem*, movingPanel)
  /// Its bottom edge must be anchored.
  OPTIONAL_FIELD(QQuickItem*, scrollViewport, nullptr)
  OPTIONAL_FIELD(int, addOffset, 0)

 protected:
  void OnCreated() override { panelDefaultAnchorY = RectTransform(movingPanel).AnchoredPosition().y(); }
  void OnKeyboardHeightChanged(double height) override;

 private:
  double panelDefaultAnchorY = 0;
};
