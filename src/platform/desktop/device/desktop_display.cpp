/*
 * Follows Qt's input method to keep the keyboard's height current, and passes each change of the
 * quality level on to QML.
 */
#include "platform/desktop/device/desktop_display.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlComponent>
#include <QQuickWindow>

#include "engine/engine.h"
#include "engine/scene/objects.h"

DesktopDisplay::DesktopDisplay() {
  const QInputMethod* keyboard = QGuiApplication::inputMethod();
  const auto measure = [this, keyboard] {
    // A hidden keyboard counts as 0, whatever rectangle it last reported.
    keyboardHeight.Set(keyboard->isVisible() ? qRound(keyboard->keyboardRectangle().height()) : 0);
  };
  connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, measure);
  connect(keyboard, &QInputMethod::visibleChanged, this, measure);
}

void DesktopDisplay::AttachTo(Engine& engine) {
  window = &engine.Window();
  qualityLevel.onChanged.Subscribe(&engine, [](int level) {
    // The object is deleted as soon as it is made, so its whole effect must come while it is being
    // created with `level`.
    delete Objects::LoadTemplate("platform/QualitySwitch")->createWithInitialProperties({{"level", level}});
  });
}

void DesktopDisplay::HideKeyboard() { QGuiApplication::inputMethod()->hide(); }
