#pragma once

#include "core/rest/request.h"
#include "walls/picker/base_wall_picker_popup.h"

/// A small picker that starts a new chat at the middle of the map.
class CreateFriendPinPopup : public BaseWallPickerPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataRequest)

 public:
  Q_INVOKABLE void OnPressSelectLocation();
  /// Starts the chat without asking which wall is there.
  void PlaceFreePin(const LatLongAltitude& location);

 private:
  Task RequestWallInfo(LatLongAltitude location);
};
