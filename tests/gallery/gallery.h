#pragma once

#include "support/harness.h"

/// Says how a template below content/UI is brought on screen with sample data. The body gets the running `app`; when it
/// ends, the window is saved as `<id>.png`. For further states call `app.Shot("<id>-<state>")` on the way.
#define SCREEN(id) SCREEN_AT(id, __LINE__)
#define SCREEN_AT(id, line) SCREEN_NAMED(id, line)
#define SCREEN_NAMED(id, line)                                                \
  static void Show##line(Harness& app);                                       \
  static const bool screen##line = AddScreen(id, Show##line, __FILE__, line); \
  static void Show##line(Harness& app)

bool AddScreen(const char* id, void (*show)(Harness&), const char* file, int line);
