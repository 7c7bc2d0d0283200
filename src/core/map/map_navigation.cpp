/*
 * Brings the user back to a place on the map or to the home screen. ShowPlace suspends the pins'
 * refreshes and starts the flight; on arrival Arrive lifts the suspension, sets the pin and runs
 * the callbacks. GoToMyLocation waits for a fix before it moves the map. Both run as detached
 * tasks, so they go on after the caller has returned.
 */
#include "core/map/map_navigation.h"

#include "core/helpers/popup_paths.h"
#include "core/map/i_location_system.h"
#include "core/map/i_pins_manager.h"
#include "core/map/wrld_map_helper.h"
#include "core/screens/ui_system.h"
#include "engine/async/waits.h"
#include "engine/engine.h"
#include "engine/scene/container.h"

namespace MapNavigation {
namespace {

constexpr double SETTLE_SECONDS = 0.25;
constexpr double PAUSE_SECONDS = 1;

Task Arrive(Place place) {
  co_await Seconds(SETTLE_SECONDS);
  const Inject<IPinsManager> pinsManager;
  pinsManager->DontRefresh = false;
  pinsManager->ShowPins(true);
  if (place.lockInput) Inject<IWrldMapController>()->IgnoreInputByMap(false);
  // The pin stands at the screen's centre, so it can be placed only now that the map has arrived.
  pinsManager->ShowPinAtLocation(place.position, MakeRef(WallData(place.wallId, GeoPointData::From(place.position))));
  Inject<IUISystem>()->ShowLoadingCity(false);
  if (place.onShown) place.onShown();

  co_await Seconds(PAUSE_SECONDS);
  if (place.afterPause) place.afterPause();
}

Async<LocationResult> LocateBusily() {
  // The icon lasts as long as this object, so it is gone before the flight or the error message
  // starts.
  const auto busy = Inject<IUISystem>()->Busy();
  co_return co_await Inject<ILocationSystem>()->Locate();
}

Task FlyToDevice(double zoomLevel) {
  if (const auto fix = co_await LocateBusily()) {
    WrldMapHelper::LocateTo(fix.position.GetLatLong(), zoomLevel);
  } else {
    Inject<IUISystem>()->ShowMessage("Please change location access from settings to allow TIRVO to use your location");
  }
}

}  // namespace

void ShowPlace(Place place) {
  const Inject<IWrldMapController> map;
  Inject<IPinsManager>()->DontRefresh = true;
  if (place.lockInput) map->IgnoreInputByMap(true);
  // A jump calls the handler inside this call, so the flags above must be set first. The handler
  // owns a copy of the place, as a flight ends after ShowPlace has returned.
  map->SmoothMoveTo(place.position, {.OnOverHandler = [place] { Detach(Arrive(place)); }});
}

void GoToMyLocation(double zoomLevel) { Detach(FlyToDevice(zoomLevel)); }

void ReopenHome() {
  if (!Engine::Current().IsQuitting()) Inject<IUISystem>()->ShowPopup(Constants::POPUP_NAME_HOMEPANEL, true);
}

void ReopenHomeIfUncovered(const QStringList& others) {
  if (Engine::Current().IsQuitting()) return;
  const QStringList covers =
      others + QStringList{Constants::POPUP_NAME_HIGHLIGHT_JOURNEY, Constants::POPUP_NAME_HIGHLIGHTS,
                           Constants::POPUP_NAME_POST_PROPERTIES_V2, Constants::POPUP_NAME_HOMEPANEL};
  const auto isOpen = [](const QString& id) { return Inject<IUISystem>()->PopupIsOpened(id); };
  // The home panel is itself among the covers, so an open one is not opened again.
  if (std::ranges::none_of(covers, isOpen)) ReopenHome();
}

}  // namespace MapNavigation
