/*
 * Allows a check-in only near the place the panel was opened for. Pressing the button starts a
 * location search, or joins one already running, and CheckIn waits for its result before it tells
 * the listener and closes.
 */
#include "walls/choices/checkin_panel.h"
#include "core/screens/records/walls_screens.h"

#include "core/helpers/constants.h"
#include "core/map/i_location_system.h"
#include "core/map/wrld_map_helper.h"

void CheckinPanel::Setup(const Args& args) {
  const auto [wall, point] = args.Opened<CheckinPanelArgs>();
  // A wall without a position falls back to the opened point.
  place = wall && HasPosition(wall->indicatorPosition) ? wall->indicatorPosition->ToLatLong() : point.GetLatLong();

  buildingNameText->SetText(wall ? wall->name : "");
}

void CheckinPanel::CheckLocation() {
  if (!locating.IsRunning()) locating = Run(Locate());
}

Task CheckinPanel::Locate() {
  const LocationResult fix = co_await Inject<ILocationSystem>()->Locate();
  // A failed fix refuses too, and a distance equal to the limit is still allowed.
  canCheckIn =
      fix && WrldMapHelper::GetDistance(fix.position.GetLatLong(), place) <= Constants::CHECK_IN_ALLOW_DISTANCE;
  if (!canCheckIn) uiSystem->ShowMessage(fix ? Constants::ERROR_CHECK_IN_FAR_AWAY : fix.error);
}

void CheckinPanel::OnPressedCheckIn() {
  if (!checkingIn.IsRunning() && !IsClosing()) checkingIn = Run(CheckIn());
}

Task CheckinPanel::CheckIn() {
  CheckLocation();
  while (locating.IsRunning()) {
    uiSystem->ShowMessage(Constants::MSG_CHECKING_LOCATION);
    co_await Seconds(1);
  }
  // The panel may have begun to close during the wait.
  if (!canCheckIn || IsClosing()) co_return;
  SendEvent(ComposerEvents::CHECKIN, CheckinArgs{});
  Close();
}

QML_TYPE(CheckinPanel)
#include "moc_checkin_panel.cpp"
