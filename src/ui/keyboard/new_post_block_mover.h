#pragma once

#include "engine/scroll/scroll_view.h"
#include "engine/widgets/input_field.h"
#include "ui/keyboard/keyboard_listener.h"
#include "ui/popups/wall_popup_base.h"

/// Keeps a wall's composer in view, and its post button above the keyboard, until the keyboard closes or the user
/// scrolls.
class NewPostBlockMover : public KeyboardListener {
  Q_OBJECT
  /// Inside the content of `parentScroll`.
  FIELD(QQuickItem*, newPostPanel)
  /// Rests on the bottom edge.
  FIELD(QQuickItem*, postButtonPanel)
  FIELD(InputField*, inputText)
  FIELD(ScrollView*, parentScroll)
  OPTIONAL_FIELD(WallPopupBase*, wallPopup, nullptr)
  /// Leaves a composer where it is when the keyboard does not reach it.
  OPTIONAL_FIELD(bool, checkIfKeyboardHidesPostPanel, false)

 protected:
  void OnStarted() override;
  void OnKeyboardHeightChanged(double height) override;

 private:
  void OnScroll();
  void CheckIfShouldChangePositions();
  Task ChangePostButtonPosition();
  void ChangePostPanelPosition();

  Inject<IUISystem> uiSystem;
  double keyboardHeight = 0;
  bool isFocused = false;
  bool isUp = false;
  bool isAnimating = false;
  bool isContentStretched = false;
  bool ignoreScrollOnFirstTextEntry = false;
  bool isStartingPopupInFocus = true;
};
