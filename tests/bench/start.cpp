// Starts the app with its usual flags and says "ready" at the first frame with all tiles and some pins. With
// TIRVO_BENCH_IDLE set it goes on, and prints how much of a core the home screen takes once it has come to rest.

#include <QGuiApplication>
#include <QQuickWindow>
#include <ctime>
#include <iostream>

#include "app/app.h"
#include "app/settings_loader.h"
#include "core/storage/user_settings.h"
#include "map/home/home_panel.h"
#include "map/kit/map_view.h"
#include "map/pins/wall_activity_pin.h"
#include "map/tutorial/v3_tool_tip_indicators.h"
#include "platform/preferences.h"

namespace {

constexpr double REST_SECONDS = 8;
constexpr double IDLE_SECONDS = 5;

void BecomeReturningGuest() {
  auto settings = LocalStorage::Read<UserSettings>();
  settings.ShowOnboarding = true;
  settings.tooltipHistory = {V3ToolTipIndicators::ToolTipID};
  Inject<IPreferences>()->SetInt(HomePanel::HAS_CLICKED_PLUS_BTN, 1);
  settings.Save();
}

Task Measure() {
  const Inject<MapView> map;
  co_await Until([=] {
    const auto pins = Objects::GetComponentsInChildren<WallActivityPin>(Engine::Current().Canvas());
    return pins.Any(std::mem_fn(&Behaviour::IsActive)) && map->Tiles().Count() > 0 && map->Tiles().CountLoading() == 0;
  });
  co_await NextFrame();
  std::cout << "ready" << std::endl;
  if (qEnvironmentVariableIsSet("TIRVO_BENCH_IDLE")) {
    co_await Seconds(REST_SECONDS);
    const std::clock_t start = std::clock();
    co_await Seconds(IDLE_SECONDS);
    std::cout << "idle_cpu_percent=" << 100.0 * (std::clock() - start) / CLOCKS_PER_SEC / IDLE_SECONDS << std::endl;
  }
  QCoreApplication::exit();
}

}  // namespace

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  App app(std::get<Settings>(SettingsLoader::Load(application.arguments(), {})));
  BecomeReturningGuest();
  app.engine.Window().resize(450, 1015);
  app.engine.Window().show();
  app.Start();
  app.engine.RunLoop(60);
  Detach(Measure());
  return QGuiApplication::exec();
}
