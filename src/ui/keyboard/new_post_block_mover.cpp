/*
 * Raises a post panel to the top of its scroll view and a button above the keyboard, in answer to
 * the keyboard's height. isFocused is the wanted state and isUp the one last acted on;
 * CheckIfShouldChangePositions compares them. The user's scrolling also ends the raised state,
 * while the button stays with the keyboard.
 */
#include "ui/keyboard/new_post_block_mover.h"

#include "engine/tween/tween.h"

namespace {
constexpr double SECONDS = 0.3;
}

void NewPostBlockMover::OnStarted() {
  // The button waits below the edge until a keyboard comes.
  RectTransform(postButtonPanel).SetAnchoredPosition({0, -1 - postButtonPanel->height()});
  parentScroll->onValueChanged.Subscribe(this, &NewPostBlockMover::OnScroll);
  // The first character can make the view move, which must not pass for the user's scrolling.
  inputText->onValueChanged.Once(this, [this] { ignoreScrollOnFirstTextEntry = true; });
  uiSystem->onChangeFocus.Subscribe(this, [this, starting = uiSystem->FocusedUI()](const QString& popupName) {
    isStartingPopupInFocus = popupName == starting;
  });
}

void NewPostBlockMover::OnKeyboardHeightChanged(double height) {
  // A keyboard opened for another popup must not move this one.
  if (!isStartingPopupInFocus) return;
  isFocused = height > 0;
  keyboardHeight = height;
  // The button follows each height, also when the check below finds nothing to change.
  Run(ChangePostButtonPosition());
  CheckIfShouldChangePositions();
}

void NewPostBlockMover::OnScroll() {
  if (std::exchange(ignoreScrollOnFirstTextEntry, false)) return;
  if ((wallPopup && wallPopup->IgnoreScrollMove()) || isAnimating || !isUp) return;
  isFocused = false;
  CheckIfShouldChangePositions();
}

void NewPostBlockMover::CheckIfShouldChangePositions() {
  const bool covered = !checkIfKeyboardHidesPostPanel || keyboardHeight >= RectTransform(newPostPanel).ScreenRect().y();
  // Going up needs a covered panel; going down doesn't.
  if (isFocused == isUp || (isFocused && !covered)) return;
  isUp = isFocused;
  // Set before the panel moves, since that scrolling would otherwise pass for the user's in
  // OnScroll.
  isAnimating = true;
  ChangePostPanelPosition();
  Run(ChangePostButtonPosition());
}

Task NewPostBlockMover::ChangePostButtonPosition() {
  // A keyboard of 80 counts as closed, and a button 50 high then waits at -51.
  const double y = keyboardHeight >= MIN_KEYBOARD_HEIGHT ? keyboardHeight : -1 - postButtonPanel->height();
  co_await Tweens::MoveY(postButtonPanel, y, SECONDS);
  co_await EndOfFrame();
  isAnimating = false;
}

void NewPostBlockMover::ChangePostPanelPosition() {
  QQuickItem* content = parentScroll->Content();
  parentScroll->StopMovement();
  if (!isUp) {
    if (std::exchange(isContentStretched, false)) content->resetHeight();
    return;
  }
  const double top = parentScroll->MapToContent(newPostPanel, {0, 0}).y();
  // With a view 800 high and the panel's top at 300, the content needs 1100 to scroll that far.
  if (const double needed = parentScroll->height() + std::abs(top); content->height() < needed) {
    content->setHeight(needed);
    isContentStretched = true;
  }
  const QPointF from = parentScroll->ContentPosition();
  Tweens::Value(this, from.y(), top, SECONDS, [this, from](double y) {
    parentScroll->SetContentPosition({from.x(), y});
  });
}

QML_TYPE(NewPostBlockMover)

#include "moc_new_post_block_mover.cpp"
