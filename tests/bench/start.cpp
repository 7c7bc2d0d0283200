// Starts the app with its usual flags and says "ready" once the first frame with all tiles and some pins is shown. With
// TIRVO_BENCH_IDLE set to a number of seconds it goes on, and prints how much of a core the home screen takes in those
// seconds once it has come to rest. Its pins go on cycling through their icons meanwhile. TIRVO_BENCH_SCREEN names
// another screen to measure in its place (see rest_screens.h), TIRVO_BENCH_WALL the wall of the sample post link.

#include <QGuiApplication>
#include <QQuickWindow>
#include <iostream>

#include "app/app.h"
#include "app/settings_loader.h"
#include "bench/idle.h"
#include "bench/rest_screens.h"
#include "core/screens/ui_system.h"
#include "core/storage/user_settings.h"
#include "engine/async/promise.h"
#include "map/home/home_panel.h"
#include "map/kit/map_view.h"
#include "map/pins/wall_activity_pin.h"
#include "map/tutorial/v3_tool_tip_indicators.h"
#include "platform/preferences.h"

namespace {

void BecomeReturningGuest() {
  auto settings = LocalStorage::Read<UserSettings>();
  settings.ShowOnboarding = true;
  settings.tooltipHistory = {V3ToolTipIndicators::ToolTipID};
  Inject<IPreferences>()->SetInt(HomePanel::HAS_CLICKED_PLUS_BTN, 1);
  settings.Save();
}

// Looked at as each frame is about to be drawn, so that "ready" comes at the swap of the first frame that shows the
// tiles and pins, as the bare window's comes at its first frame. A render thread may still be drawing the frame before
// it, whose swap would come first: that frame's own swap follows its synchronization, on whichever thread draws.
Promise<> FirstFrameShowingPins() {
  const Promise<> shown;
  QQuickWindow& window = Engine::Current().Window();
  auto* watch = new QObject(&window);
  QObject::connect(&window, &QQuickWindow::afterAnimating, watch, [=, &window, map = Inject<MapView>()] {
    const auto pins = Objects::GetComponentsInChildren<WallActivityPin>(Engine::Current().Canvas());
    if (!pins.Any(std::mem_fn(&Behaviour::IsActive)) || map->Tiles().Count() == 0 || map->Tiles().CountLoading() > 0) {
      return;
    }
    QObject::disconnect(&window, &QQuickWindow::afterAnimating, watch, nullptr);
    watch->deleteLater();
    constexpr auto ONCE = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection);
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window,
        [=, &window] {
          QObject::connect(
              &window, &QQuickWindow::frameSwapped, &window,
              [=, &window] {
                QMetaObject::invokeMethod(
                    &window, [=] { shown.Resolve(); }, Qt::QueuedConnection);
              },
              ONCE);
        },
        ONCE);
  });
  return shown;
}

Task Measure() {
  co_await FirstFrameShowingPins();
  std::cout << "ready" << std::endl;
  if (const double seconds = Idle::Seconds(); seconds > 0) {
    co_await OpenScreenAtRest(qEnvironmentVariable("TIRVO_BENCH_SCREEN"), qEnvironmentVariable("TIRVO_BENCH_WALL"));
    co_await Seconds(Idle::REST_SECONDS);
    std::cout << "screen=" << Inject<IUISystem>()->FocusedUI().toStdString() << std::endl;
    const std::clock_t start = std::clock();
    co_await Seconds(seconds);
    Idle::Report(start, seconds);
  }
  QCoreApplication::exit();
}

}  // namespace

int main(int argc, char** argv) {
  Engine::PrepareEnvironment();
  const QGuiApplication application(argc, argv);
  const auto loaded = SettingsLoader::Load(application.arguments(), {});
  if (const auto* exit = std::get_if<EarlyExit>(&loaded)) {
    std::cerr << exit->text.toStdString() << '\n';
    return exit->code;
  }
  App app(std::get<Settings>(loaded));
  BecomeReturningGuest();
  app.engine.Window().resize(450, 1015);
  app.engine.Window().show();
  app.Start();
  app.engine.RunLoop(60);
  Detach(Measure());
  return QGuiApplication::exec();
}
