#pragma once

#include "core/data/geo.h"
#include "core/data/screen_modes.h"
#include "core/screens/ui_popup_base.h"

/// A wall screen that closes in the way of the mode that opened it.
class IWallModeClosable {
 public:
  virtual ~IWallModeClosable() = default;
  virtual void CloseAs(WallMode mode) = 0;
};

/// Opens the wall at a tapped point of the map. Screens that pick a place themselves switch its hooks off.
class BuildingPicker : public Component {
  Q_OBJECT

 public:
  /// The pins are hidden while the mode is `Search`.
  void SetMode(WallMode mode);
  void OnPressMap(LatLong place);
  void RequestWallInfo(LatLongAltitude location);

  bool AllowClick = false;
  /// Gets the wall screen that a tap opens in search mode; `SetMode` clears it.
  std::function<void(UIPopupBase*)> OnPickBuildingUI;

 protected:
  void OnStarted() override;

 private:
  WallMode wallMode = WallMode::Normal;
  Weak<UIPopupBase> currentWallPopup;
  Routine showWallRoutine;
};
