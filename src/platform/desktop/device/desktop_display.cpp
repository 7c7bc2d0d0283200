#include "platform/desktop/device/desktop_display.h"

#include <QGuiApplication>
#include <QInputMethod>

DesktopDisplay::DesktopDisplay() {
  const QInputMethod* keyboard = QGuiApplication::inputMethod();
  const auto measure = [this, keyboard] {
    keyboardHeight.Set(keyboard->isVisible() ? qRound(keyboard->keyboardRectangle().height()) : 0);
  };
  connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, measure);
  connect(keyboard, &QInputMethod::visibleChanged, this, measure);
}

void DesktopDisplay::HideKeyboard() { QGuiApplication::inputMethod()->hide(); }
