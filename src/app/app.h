#pragma once

#include "engine/engine.h"
#include "platform/desktop/desktop_platform.h"

/// The whole app: the engine, the desktop's services and the scene.
class App {
 public:
  explicit App(Settings settings);
  ~App();

  /// Loads the scene. Until then a test may replace services in the container.
  void Start();

 private:
  /// Before the engine, which it outlives.
  DesktopPlatform platform;

 public:
  Engine engine;
};
