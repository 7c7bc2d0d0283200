/*
 * Forwards questions about the device's position to the location service and turns the raised
 * outcome of one attempt into a result that a coroutine can await.
 */
#include "core/map/i_location_system.h"

#include "engine/async/waits.h"
#include "engine/scene/container.h"
#include "engine/text/format.h"

namespace {

Inject<ILocationService> Device() { return {}; }

}  // namespace

bool LocationSource::EnabledByUser() const { return Device()->EnabledByUser(); }
LocationServiceStatus LocationSource::Status() const { return Device()->Status(); }
LocationFix LocationSource::LastData() const { return Device()->LastFix(); }
void LocationSource::Stop() { Device()->Stop(); }

void LocationSource::Start() {
  if (EnabledByUser()) Device()->Start();
}

QString LocationSource::ToString() const {
  static constexpr const char* STATUS_NAMES[] = {"Stopped", "Initializing", "Running", "Failed"};
  // The status number is the index here, so the names must keep the order of
  // LocationServiceStatus.
  return Format("Enabled: {0}, Status: {1}, Lat: {2}, Lon: {3}, Alt: {4}", EnabledByUser(),
                STATUS_NAMES[static_cast<int>(Status())], Latitude(), Longitude(), Altitude());
}

Async<LocationResult> ILocationSystem::Locate() {
  std::optional<LocationResult> result;
  Event<> answered;
  const QObject lifetime;
  // The handler goes in before the request, because a failure may be raised inside
  // GetCurrentLocation.
  OnGetLocationHandler.Once(&lifetime, [&](bool success, const QString& error) {
    result = {success, error, LocationData().Position()};
    answered.Raise();
  });
  GetCurrentLocation();
  // A result that is already there means the event has passed, and waiting for it would not end.
  if (!result) co_await Next(answered);
  co_return *result;
}
