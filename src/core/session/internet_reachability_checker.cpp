#include "core/session/internet_reachability_checker.h"

#include "core/data/screen_modes.h"
#include "core/helpers/popup_paths.h"
#include "core/rest/server_connection.h"
#include "core/screens/records/ui_screens.h"
#include "core/screens/ui_system.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/settings.h"

namespace {

constexpr double CHECK_INTERVAL_SECONDS = 15;
constexpr std::chrono::seconds TIMEOUT_SECONDS(5);
constexpr auto PATH = "/v1/Systems";

Async<bool> Probe() {
  if (!Inject<IDevice>()->HasNetwork()) co_return false;
  const Promise<bool> answered;
  Inject<IHttpClient>()->Send({.url = Inject<Settings>()->serverUrl + PATH, .timeout = TIMEOUT_SECONDS, .route = PATH},
                              [answered](const HttpResponse& response) {
                                AppWide<ServerConnection>().Note(response);
                                answered.Resolve(response.IsSuccess());
                              });
  co_return *co_await answered;
}

}  // namespace

Task InternetReachabilityChecker::KeepProbing() {
  const Inject<IUISystem> uiSystem;
  for (;;) {
    const bool reachable = co_await Probe();
    if (!reachable && !uiSystem->PopupIsOpened(Constants::POPUP_NAME_GENERIC_POPUP)) {
      uiSystem->OpenModal(GenericNoticeArgs{.type = GenericPopupType::ERROR,
                                            .title = "Ooops",
                                            .description = "There is no internet connection or bad network"});
    }
    co_await Seconds(CHECK_INTERVAL_SECONDS);
  }
}

QML_TYPE(InternetReachabilityChecker)
#include "moc_internet_reachability_checker.cpp"
