#pragma once

#include <QPointer>
#include <QWindow>

#include "platform/display.h"

/// The window as the screen. The keyboard's height stays 0 unless the system has a keyboard on the screen.
class DesktopDisplay : public QObject, public IDisplay {
 public:
  DesktopDisplay();

  void SetWindow(QWindow* appWindow) { window = appWindow; }

  bool IsLandscape() const override { return window && window->width() > window->height(); }
  void HideKeyboard() override;

 private:
  QPointer<QWindow> window;
};
