#pragma once

#include <QPointer>
#include <QWindow>

#include "platform/display.h"

class Engine;

/// The window as the screen. The keyboard's height stays 0 unless the system has a keyboard on the screen.
class DesktopDisplay : public QObject, public IDisplay {
 public:
  DesktopDisplay();

  /// From now on it measures the engine's window, and the kit follows the quality level.
  void AttachTo(Engine& engine);

  bool IsLandscape() const override { return window && window->width() > window->height(); }
  /// A window has none.
  bool HasNotch() const override { return false; }
  void HideKeyboard() override;

 private:
  QPointer<QWindow> window;
};
