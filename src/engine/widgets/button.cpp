#include "engine/widgets/button.h"

Button::Button() {
  // A control that is switched off under the finger never hears of the release.
  connect(this, &QQuickItem::enabledChanged, this, [this] { SetPressed(false); });
}

Button::~Button() { disconnect(this, &QQuickItem::enabledChanged, this, nullptr); }

void Button::Click() {
  RunAction(action, argument);
  onClick.Raise();
}

void Button::SetPressed(bool down) {
  if (down == pressed) return;
  pressedWrite(down);
  onPressChanged.Raise(down);
}

QML_TYPE(Button)
#include "moc_button.cpp"
