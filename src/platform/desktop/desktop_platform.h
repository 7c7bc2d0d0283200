#pragma once

#include <functional>
#include <memory>

#include "platform/settings.h"

class Container;
class Engine;

/// Owns the desktop form of every service. It must outlive the scene that uses them (`Engine::Clear`). It starts
/// reading the system's fonts, so make it before anything asks for a font.
class DesktopPlatform {
 public:
  explicit DesktopPlatform(Settings settings);
  ~DesktopPlatform();

  /// Waits for the system's fonts, doing `meanwhile` every millisecond, and chooses those that the app's texts fall
  /// back on. Call it before the first text.
  void ChooseFonts(const std::function<void()>& meanwhile);
  /// Binds `Settings` and every interface of `platform/`.
  void BindTo(Container& container);
  /// Gives the services that show something or measure the screen the engine's window.
  void AttachTo(Engine& engine);

 private:
  struct Services;

  std::unique_ptr<Services> services;
};
