#pragma once

#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/rest/request.h"
#include "engine/widgets/label.h"
#include "posts/attachments/post_graphic_item_base.h"
#include "walls/picker/base_wall_picker_popup.h"

/// A chat's screen on which the user picks a place by moving the map: it shows the address under the pin, and can
/// upload a picture of the place.
class ChatPlacePicker : public BaseWallPickerPopup, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataRequest)
  FIELD(Label*, addressText)
  /// An unseen item for the view that uploads the picture.
  FIELD(QQuickItem*, backstage)

 protected:
  void OnReceiveCoords(double latitude, double longitude) override;
  /// With none when a lookup starts, and with its wall when that is found.
  virtual void OnPlaceChanged(const Ref<WallData>& wall) = 0;
  /// The attachment id of the picture, as a list of one; nothing when its upload fails.
  Async<std::optional<List<QString>>> Upload(QImage picture);

  LatLong lastLatLong;

 private:
  Task LookUpWall();

  Routine lookup;
  RequestHandle lastOperation;
};
