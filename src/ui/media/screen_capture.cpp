/*
 * Waits before the grab, so that the picture shows a finished frame.
 */
#include "ui/media/screen_capture.h"

#include <QQuickWindow>

#include "engine/async/waits.h"
#include "engine/engine.h"

Async<QImage> CaptureScreen() {
  co_await EndOfFrame();
  co_return Engine::Current().Window().grabWindow();
}
