/*
 * Starts the desktop program. The settings are read first and may end the process with a text and
 * an exit code; otherwise the environment, the Qt application, the app and its window follow in
 * that order. The scene is loaded before the frame loop and Qt's event loop run.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <iostream>

#include "app/app.h"
#include "app/settings_loader.h"
#include "engine/scene/rect_transform.h"

namespace {

constexpr double SHARE_OF_SCREEN_HEIGHT = 0.9;
/// Time for the session's end to leave before the process does.
constexpr int FAREWELL_MS = 150;

// The fastest screen sets the rate, with 60 as the floor: screens of 60 and 144 give 144, a single
// one of 50 gives 60.
double HighestRefreshRate() {
  double rate = 60;
  for (const QScreen* screen : QGuiApplication::screens()) rate = std::max(rate, screen->refreshRate());
  return rate;
}

void ShowPhoneShaped(QQuickWindow& window) {
  // With 1000 pixels available the window is 900 high, and its width follows from the reference
  // ratio.
  const double height = window.screen()->availableGeometry().height() * SHARE_OF_SCREEN_HEIGHT;
  window.resize(qRound(height * Screen::REFERENCE_WIDTH / Screen::REFERENCE_HEIGHT), qRound(height));
  window.setTitle("Tirvo");
  window.showNormal();
}

void FollowWindow(Engine& engine) {
  QObject::connect(&engine.Window(), &QWindow::windowStateChanged, &engine,
                   [&](Qt::WindowState state) { engine.SetPaused(state == Qt::WindowMinimized); });
  QObject::connect(&engine.Window(), &QWindow::activeChanged, &engine,
                   [&] { engine.SetFocused(engine.Window().isActive()); });
  // Hiding the window asks the engine to quit, and the process exits only FAREWELL_MS after the
  // engine's quit event. If Qt quit with the last window, that delay would be lost.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(&engine.Window(), &QWindow::visibleChanged, &engine, [&](bool visible) {
    if (!visible) engine.Quit();
  });
  engine.onQuit.Subscribe(&engine, [] { QTimer::singleShot(FAREWELL_MS, [] { QCoreApplication::exit(); }); });
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("Tirvo");
  // Read before there is a window system, so that help and mistakes are told without a display too.
  const auto loaded = SettingsLoader::Load(QStringList(argv, argv + argc));
  if (const auto* exit = std::get_if<EarlyExit>(&loaded)) {
    (exit->code == 0 ? std::cout : std::cerr) << exit->text.toStdString() << '\n';
    return exit->code;
  }

  // Set before Qt Multimedia is first used, since it reads the variable when it chooses its
  // backend.
  qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  Engine::PrepareEnvironment();
  const QGuiApplication application(argc, argv);
  App app(std::get<Settings>(loaded));
  ShowPhoneShaped(app.engine.Window());
  FollowWindow(app.engine);
  app.Start();
  app.engine.RunLoop(HighestRefreshRate());
  return QGuiApplication::exec();
}
