/*
 * Turns each keyboard height into tweens of the panel and of the viewport's bottom margin: at 600
 * units the panel goes to 300 plus addOffset and the margin to 300.
 */
#include "ui/keyboard/input_field_mover.h"

#include <QQmlProperty>
#include "engine/tween/tween.h"

void InputFieldMover::OnKeyboardHeightChanged(double height) {
  constexpr double SECONDS = 0.25;
  const double lift = height / 2;
  Tweens::MoveY(movingPanel, lift < MIN_KEYBOARD_HEIGHT ? panelDefaultAnchorY : lift + addOffset, SECONDS);
  if (!scrollViewport) return;
  const QQmlProperty bottom(scrollViewport, "anchors.bottomMargin");
  Tweens::Value(scrollViewport, bottom.read().toDouble(), lift, SECONDS, [bottom](double y) { bottom.write(y); });
}

QML_TYPE(InputFieldMover)

#include "moc_input_field_mover.cpp"
