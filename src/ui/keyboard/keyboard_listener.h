#pragma once

#include "engine/scene/component.h"

/// Hears the height of the on-screen keyboard while it is enabled.
class KeyboardListener : public Component {
  Q_OBJECT

 protected:
  /// A lower keyboard counts as closed.
  static constexpr double MIN_KEYBOARD_HEIGHT = 100;

  /// In canvas units; 0 when the keyboard closes.
  virtual void OnKeyboardHeightChanged(double height) = 0;

  void OnEnabled() override;
  void OnDisabled() override { listening.Cancel(); }

 private:
  Subscription listening;
};
