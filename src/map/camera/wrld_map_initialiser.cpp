#include "map/camera/wrld_map_initialiser.h"

#include "core/map/i_location_system.h"
#include "core/map/i_pins_manager.h"
#include "core/session/user_auth.h"
#include "core/storage/user_settings.h"
#include "platform/permissions.h"

void WrldMapInitialiser::OnCreated() {
  storedPosition = LocalStorage::Read<UserSettings>().GetLastLatLongAltitude().GetLatLong();
  map->SetPosition(storedPosition);
  const Inject<IUserAuthSystem> userAuthSystem;
  userAuthSystem->OnLoggedOut.Subscribe(this, &WrldMapInitialiser::SaveUserSettings);
  userAuthSystem->OnCredentialsReceived.Subscribe(this, [this] { Restart(showing, ShowMap()); });
}

void WrldMapInitialiser::OnAppPause(bool paused) {
  if (paused) SaveUserSettings();
}

// The fix is for the user's pin, which hears of it by itself.
Task WrldMapInitialiser::ShowMap() {
  if (Inject<IPermissions>()->IsGranted(Permission::Location)) co_await Inject<ILocationSystem>()->Locate();
  const LatLong before = map->Position();
  Inject<IWrldMapController>()->SetPosition(storedPosition, true);
  // After a sign-in or a renewed token the pins are still those of the place that the map has just left.
  if (map->Position() != before) Inject<IPinsManager>()->RefreshWallPins(true);
}

void WrldMapInitialiser::SaveUserSettings() const {
  auto settings = LocalStorage::Read<UserSettings>();
  settings.SetLastLatLongAltitude(map->Position().GetLatitude(), map->Position().GetLongitude(), map->WholeZoom());
  settings.Save();
}

QML_TYPE(WrldMapInitialiser)
#include "moc_wrld_map_initialiser.cpp"
