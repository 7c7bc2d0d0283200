/*
 * Turns the movement of the map into one report of its centre after it has come to rest. Setup
 * takes taps away from the building picker and hides the home screen. Close gives the taps back,
 * or OnDestroyed if the popup goes without closing, and OnDestroyed also reopens home.
 */
#include "walls/picker/base_wall_picker_popup.h"

#include "core/helpers/popup_paths.h"
#include "core/map/i_wrld_capture.h"
#include "core/map/map_navigation.h"
#include "map/kit/map_view.h"
#include "map/pins/building_picker.h"

namespace {
constexpr QSize SNAPSHOT_SIZE(512, 512);
}  // namespace

void BaseWallPickerPopup::Setup(const Args&) {
  Inject<BuildingPicker>()->SetHooksEnabled(false);
  uiSystem->HidePopup(Constants::POPUP_NAME_HOMEPANEL);
  const Inject<MapView> map;
  map->onPress.Subscribe(this, &BaseWallPickerPopup::OnStartDragging);
  map->onChangePosition.Subscribe(this, &BaseWallPickerPopup::OnMapChangePosition);
}

void BaseWallPickerPopup::Close() {
  GiveTapsBack();
  UIPopupBase::Close();
}

void BaseWallPickerPopup::OnDestroyed() {
  if (!IsClosing()) GiveTapsBack();
  MapNavigation::ReopenHome();
}

void BaseWallPickerPopup::GiveTapsBack() {
  if (BuildingPicker* picker = Inject<BuildingPicker>()) picker->SetHooksEnabled(true);
}

void BaseWallPickerPopup::OnMapChangePosition() {
  LimitRepeatedCalls([this] {
    const LatLong centre = Inject<MapView>()->Position();
    OnReceiveCoords(centre.GetLatitude(), centre.GetLongitude());
  });
}

void BaseWallPickerPopup::LimitRepeatedCalls(std::function<void()> callback) {
  // Each call replaces the waiting one and starts the delay again: moves at 0, 0.2 and 0.3 seconds
  // give a single call at 0.7.
  Restart(limitedCallbackRoutine, CallAfter(HIGHLIGHT_REQUEST_REPEAT_RATE, std::move(callback)));
}

Async<QImage> BaseWallPickerPopup::TakeLocationSnapshot(LatLong latLong) {
  // Restores the earlier value, not false, so a picture taken within a longer operation leaves
  // that operation's flag set. The weak pointer covers a popup destroyed during the wait.
  const ScopeGuard restore([self = Weak(this), before = std::exchange(inProcess, true)] {
    if (self) self->inProcess = before;
  });
  co_return co_await Inject<IWrldCapture>()->CaptureLocationAsync(latLong, 0, SNAPSHOT_SIZE);
}

#include "moc_base_wall_picker_popup.cpp"
