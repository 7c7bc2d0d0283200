/*
 * Turns taps on the map into walls. A tap that is let through waits a moment, then RequestWallInfo
 * either asks for the wall's data or, in search mode, swaps the open wall panel for one at the
 * tapped point.
 */
#include "map/pins/building_picker.h"

#include "core/loaders/wall_posts_request_system.h"
#include "core/map/i_pins_manager.h"
#include "core/screens/records/walls_screens.h"
#include "core/screens/ui_popup_base.h"
#include "map/kit/map_view.h"

namespace {

constexpr double TAP_PAUSE = 0.1;

}  // namespace

void BuildingPicker::OnStarted() {
  AllowClick = true;
  Inject<MapView>()->onTap.Subscribe(this, &BuildingPicker::OnPressMap);
}

void BuildingPicker::SetMode(WallMode mode) {
  // A screen that wants the callback must therefore set it after SetMode, not before.
  OnPickBuildingUI = nullptr;
  wallMode = mode;
  Inject<IPinsManager>()->ShowPins(mode != WallMode::Search);
}

void BuildingPicker::OnPressMap(LatLong place) {
  if (!AllowClick || !AreHooksEnabled()) return;
  // The new wait takes the place of a pending one, so of two taps within 0.1 seconds only the
  // second counts.
  Restart(showWallRoutine, CallAfter(TAP_PAUSE, [this, place] { RequestWallInfo(place); }));
}

void BuildingPicker::RequestWallInfo(LatLongAltitude location) {
  if (wallMode != WallMode::Search) {
    Inject<WallPostsRequestSystem>()->RequestWallData(location);
    return;
  }
  if (auto* wall = dynamic_cast<IWallModeClosable*>(currentWallPopup.Get())) {
    wall->CloseAs(wallMode);
  } else if (currentWallPopup) {
    currentWallPopup->Close();
  }
  currentWallPopup = Inject<IUISystem>()->Open(WallPanelArgs{.point = location, .searched = true});

  if (OnPickBuildingUI) OnPickBuildingUI(currentWallPopup);
}

QML_TYPE(BuildingPicker)
#include "moc_building_picker.cpp"
