/*
 * Decides when the map has changed enough for new pins. Drags and flights set isLocationChanged
 * and are judged by OnRelease once the map rests, while zoom steps are judged as they happen.
 */
#include "map/pins/pins_refresher.h"

#include "core/map/wrld_map_helper.h"

void PinsRefresher::OnStarted() {
  lastRefreshZoomLevel = map->Zoom();
  lastRefreshLocation = map->Position();
  // A new press cancels the wait, as the finger has the map again.
  map->onPress.Subscribe(this, [this] { restWait.Stop(); });
  map->onDrag.Subscribe(this, [this] { isLocationChanged = true; });
  map->onRelease.Subscribe(this, [this] { Restart(restWait, AwaitRest()); });
  map->onChangeZoom.Subscribe(this, &PinsRefresher::OnChangeZoom);
  Inject<IWrldMapController>()->OnSmoothMove.Subscribe(this, [this] {
    isLocationChanged = true;
    OnRelease();
  });
}

// The pins are those of where the glide ends, not of where the finger lifted.
Task PinsRefresher::AwaitRest() {
  co_await EndOfFrame();
  co_await Until([this] { return !inertia->IsGliding(); });
  OnRelease();
}

void PinsRefresher::OnRelease() {
  const bool hasMoved = std::exchange(isLocationChanged, false);
  if (!hasMoved || pinsManager->DontRefresh || !WrldMapHelper::IsLandmarksVisibleZoom()) return;
  const double degrees = std::hypot(map->Position().GetLatitude() - lastRefreshLocation.GetLatitude(),
                                    map->Position().GetLongitude() - lastRefreshLocation.GetLongitude());
  // The world's width stands for 360 degrees: with updateDistance 100 and a world of 36000 units,
  // the map must move more than 1 degree.
  if (degrees > 360 * updateDistance / map->Camera().WorldSize()) Refresh();
}

void PinsRefresher::OnChangeZoom() {
  if (std::abs(lastRefreshZoomLevel - map->Zoom()) > MAP_ZOOM_STEP_TO_REFRESH) Refresh();
}

void PinsRefresher::Refresh() {
  // Stored even when no pins are visible, so the next zoom step counts from here. The location is
  // stored only after a request, so skipped moves add up.
  lastRefreshZoomLevel = map->Zoom();
  if (!WrldMapHelper::IsPinsVisibleZoom()) return;
  pinsManager->RefreshWallPins(true);
  lastRefreshLocation = map->Position();
}

QML_TYPE(PinsRefresher)
#include "moc_pins_refresher.cpp"
