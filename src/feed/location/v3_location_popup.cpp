/*
 * Opens a place from its record or just its id, loads the full record and shows it in the header
 * and on the map. Setup takes over the pins and starts LoadWall, which runs again on a retry.
 * Close gives the pins back and removes the marker.
 */
#include "feed/location/v3_location_popup.h"

#include <QtMath>

#include "core/map/i_wrld_map_controller.h"
#include "core/rest/server_connection.h"
#include "core/screens/records/feed_screens.h"
#include "engine/tween/tween.h"

namespace {
/// The map is centred this far south of the place, which then stands clear of the panel.
constexpr double CENTRE_OFFSET_METRES = 100;
}  // namespace

void V3LocationPopup::Setup(const Args& args) {
  // These settings outlive the popup unless Close reverts them, so a change made here needs its
  // counterpart there.
  pinsManager->DontRefresh = true;
  pinsManager->ShowPins(false);
  draggableResizer->OnEndDragAnimationComplete.Subscribe(this, &V3LocationPopup::OnEndDragAnimationComplete);

  const auto opened = args.Opened<LocationArgs>();
  // With only an id, a record made from that id stands in, so the header and pages have a wall
  // before the load ends.
  wallData = opened.wall ? opened.wall : MakeRef(WallData(opened.wallId));
  header->SetWall(wallData);
  header->onTryAgain.Subscribe(this, [this] { Run(LoadWall()); });
  AppWide<ServerConnection>().onRestored.Subscribe(this, [this] {
    // Pressing the button in code swaps the failure for the skeleton and starts the load through
    // onTryAgain. Without the check, a restored connection would also reload a place that is
    // already shown.
    if (header->IsShowingFailure()) header->OnPressedTryAgain();
  });
  pages->StartOn(opened.page);
  Run(LoadWall());
}

Task V3LocationPopup::LoadWall() {
  const auto wall = co_await Get(getWallDataFromWallId).With("wallId", wallData->id).As<WallData>();
  // The popup may have been closed during the wait, and going on would place the marker again
  // after Close removed it.
  if (IsClosing()) co_return;
  if (!wall) {
    header->ShowFailure();
    uiSystem->ShowMessage("Cannot get data for this wall");
    co_return ReportFailure(wall.Error());
  }
  wallData = *wall;
  header->Show(wallData);
  if (HasPosition(wallData->indicatorPosition)) ShowOnMap(wallData->indicatorPosition->ToLatLong());
}

void V3LocationPopup::ShowOnMap(LatLong place) {
  const Inject<IWrldMapController> map;
  // Arc length divided by radius gives an angle in radians. For an Earth radius of about 6,371,000
  // metres, 100 metres come to roughly 0.0009 degrees of latitude.
  const double offset = qRadiansToDegrees(CENTRE_OFFSET_METRES / Constants::EARTH_RADIUS);
  map->SmoothMoveTo({place.GetLatitude() - offset, place.GetLongitude()},
                    {.zoomLevel = map->ZoomLevel(), .transitionSpeed = OPEN_SECONDS});
  marker->Place(place);
}

void V3LocationPopup::Close() {
  // The cleanup runs once, so a repeated call cannot touch pins that another screen may be using
  // by then.
  if (IsClosing()) return;
  pinsManager->DontRefresh = false;
  pinsManager->ShowPins(true);
  marker->Remove();
  UIPopupBase::Close();
}

void V3LocationPopup::OnEndDragAnimationComplete() {
  const auto pad = [this](double padding) { verticalLayoutGroup->SetTopPadding(padding); };
  Tweens::Value(this, verticalLayoutGroup->TopPadding(), targetTopPadding, fadeDuration, pad).SetEase(Ease::Linear);
  for (QQuickItem* item : itemsToFade) {
    // An item is switched off only when its fade ends, otherwise it would vanish at once.
    Tweens::Fade(item, 0, fadeDuration).SetEase(Ease::Linear).OnComplete(item, [item] {
      Objects::SetActive(item, false);
    });
  }
  Objects::SetActive(itemsToShow, true);
}

QML_TYPE(V3LocationPopup)

#include "moc_v3_location_popup.cpp"
