/*
 * Runs a location source just long enough for one fix. GetCurrentLocation starts the AttemptFix
 * coroutine, which polls the source, stops it and raises OnGetLocationHandler. The event carries
 * only success and an error text; the fix stays in the source that LocationData hands out.
 */
#include "map/location/location_system.h"

#include "engine/text/format.h"
#include "platform/device.h"
#include "platform/permissions.h"
#include "platform/settings.h"

namespace {

constexpr auto EXTERNAL_MAP_URL_FORMAT = "/maps/@{0},{1},{2}z";
/// One a second.
constexpr int MAX_POLLS = 30;

void AskForPermission() {
  const Inject<IPermissions> permissions;
  if (!permissions->IsGranted(Permission::Location)) permissions->Request(Permission::Location);
}

}  // namespace

void LocationSystem::OnCreated() { AskForPermission(); }

void LocationSystem::GetCurrentLocation() {
  AskForPermission();
  if (!locationSource->EnabledByUser()) return OnGetLocationHandler.Raise(false, TEXT_ERROR_LOCATION_IS_DISABLED);
  // A call during an attempt starts nothing, since that attempt's event answers both callers.
  if (!std::exchange(isRunning, true)) Run(AttemptFix());
}

Task LocationSystem::AttemptFix() {
  locationSource->Start();
  co_await NextFrame();
  const int polls = locationSource->EnabledByUser() ? MAX_POLLS : 0;
  // Gives up after 30 waits of a second; a source disabled since Start gets none.
  for (int i = 0; i < polls && locationSource->Status() == LocationServiceStatus::Initializing; ++i) {
    co_await Seconds(1);
  }
  const bool success = locationSource->Status() == LocationServiceStatus::Running;
  // Read before Stop, which may change the status that the text comes from.
  const QString error = ErrorText();
  // The attempt ends before it reports, so that a listener that asks again gets an answer.
  locationSource->Stop();
  isRunning = false;
  OnGetLocationHandler.Raise(success, error);
}

QString LocationSystem::ErrorText() const {
  if (!locationSource->EnabledByUser()) return TEXT_ERROR_LOCATION_IS_DISABLED;
  switch (locationSource->Status()) {
    case LocationServiceStatus::Failed: return TEXT_ERROR_LOCATION_IS_FAILED;
    case LocationServiceStatus::Stopped: return TEXT_ERROR_LOCATION_IS_STOPPED;
    case LocationServiceStatus::Initializing: return TEXT_ERROR_LOCATION_IS_INITIALIZED_TOO_LONG;
    case LocationServiceStatus::Running: break;
  }
  return "";
}

void LocationSystem::OpenLocationExternal(double longitude, double latitude, double zoom) {
  // Latitude fills {0} and longitude {1}, the reverse of the parameters' order.
  Inject<IDevice>()->OpenUrl(Inject<Settings>()->externalMapSite +
                             Format(EXTERNAL_MAP_URL_FORMAT, latitude, longitude, zoom));
}

QML_TYPE(LocationSystem)
#include "moc_location_system.cpp"
