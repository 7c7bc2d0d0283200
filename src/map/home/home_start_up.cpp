/*
 * Runs the start-up duties once per launch or login and keeps the tutorial state for the home
 * panel. The launch flag lives in an app-wide object, so it outlasts the home screen that set it.
 * Stored tile settings are applied first, and the server's configuration replaces them when it
 * arrives. The legend waits in a coroutine of its own until there are credentials.
 */
#include "map/home/home_start_up.h"

#include "core/helpers/popup_paths.h"
#include "core/map/wrld_map_helper.h"
#include "core/screens/records/map_screens.h"
#include "core/session/check_new_builds_system.h"
#include "core/session/user_auth.h"
#include "core/storage/app_data.h"
#include "core/storage/user_settings.h"
#include "map/kit/map_view.h"
#include "map/tutorial/v3_home_tutorial.h"
#include "map/tutorial/v3_tool_tip_indicators.h"
#include "platform/settings.h"

namespace {

constexpr int DEFAULT_MAP_SIZE = 1024;

/// Whether the duties have run since the app started or the user logged out.
struct Launch : QObject {
  Launch() {
    // After a logout the next home screen counts as the first one again and repeats the duties.
    Inject<IUserAuthSystem>()->OnLoggedOut.Subscribe(this, [this] { appHasBeenLaunched = false; });
  }

  bool appHasBeenLaunched = false;
};

int SizeOrDefault(int size) { return size > 0 ? size : DEFAULT_MAP_SIZE; }

void UseProviderOf(const AppData& data) {
  Inject<MapView>()->SetProvider({data.LastMapType, data.LastMapCustomProviderURL, SizeOrDefault(data.LastMapWidth),
                                  SizeOrDefault(data.LastMapHeight)});
}

void ApplyConfiguration(bool success, const Ref<SystemConfigurationData>& configuration) {
  // On failure the provider already in use and the stored settings stay as they are.
  if (!success) return;
  AppData data;
  data.LastMapType = WrldMapHelper::GetMapTypeId(configuration->MapSource);
  data.LastMapCustomProviderURL = configuration->MapSourceCustomUrl;
  // Sizes of 0 or less are replaced before saving, so the stored data has usable ones for the next
  // start.
  data.LastMapWidth = SizeOrDefault(configuration->MapWidth);
  data.LastMapHeight = SizeOrDefault(configuration->MapHeight);
  UseProviderOf(data);
  data.Save();

  const BuildCompareResult result = configuration->CompareWith(Inject<Settings>()->appVersion);
  if (result == BuildCompareResult::RecommendedUpdate || result == BuildCompareResult::NeedUpdate) {
    Inject<IUISystem>()->Open(BuildNeedUpdateArgs{result, configuration->GetStoreLink()}, true);
  }
}

}  // namespace

void HomeStartUp::OnStarted() {
  // Despite its name, the setting is true once the tutorial is over. It is read before the early
  // return below because each home screen needs it for IsOnboarded.
  isOnboarded = LocalStorage::Read<UserSettings>().ShowOnboarding;
  Launch& launch = AppWide<Launch>();
  // Sets the flag and tests its old value in one step, so a home screen opened later in the run
  // stops here.
  if (std::exchange(launch.appHasBeenLaunched, true)) return;

  if (!isOnboarded) ShowTutorial();
  if (const auto stored = LocalStorage::Read<AppData>(); !IsBlank(stored.LastMapType)) UseProviderOf(stored);
  // The answer may come after a link has closed this home screen.
  Inject<ICheckNewBuildsSystem>()->GetSystemConfigurationData(&launch, ApplyConfiguration);
  Run(ShowLegendToGuest());
}

void HomeStartUp::ShowTutorial() {
  auto* tutorial = Inject<IUISystem>()->ShowModalPopup<V3HomeTutorial>(Constants::POPUP_NAME_HOMETUTORIAL);
  if (tutorial) tutorial->onHide.Once(this, &HomeStartUp::FinishTutorial);
}

void HomeStartUp::FinishTutorial() {
  auto settings = LocalStorage::Read<UserSettings>();
  settings.ShowOnboarding = isOnboarded = true;
  settings.Save();
  // Raised last, so that a subscriber finds both IsOnboarded and the stored setting already true.
  onTutorialOver.Raise();
}

Task HomeStartUp::ShowLegendToGuest() {
  const Inject<IUserAuthSystem> userAuthSystem;
  if (!userAuthSystem->Credentials()) co_await Next(userAuthSystem->OnCredentialsReceived);
  // Read after the wait, so that it reflects the history at the moment of the decision.
  const bool knowsLegend = LocalStorage::Read<UserSettings>().tooltipHistory.Contains(V3ToolTipIndicators::ToolTipID);
  if (userAuthSystem->IsAnonymous() && !knowsLegend) {
    Inject<IUISystem>()->ShowDetachedPopup(Constants::POPUP_TOOL_TIP_INDICATORS);
  }
}

QML_TYPE(HomeStartUp)
#include "moc_home_start_up.cpp"
