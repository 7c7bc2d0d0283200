#pragma once

#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "map/kit/map_marker.h"

/// Labels a place on the map in place of the pins, until a tap or for a few seconds.
class SearchBuildingViewPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(MapMarker*, marker)
  FIELD(Label*, placeName)
  FIELD(Label*, placeAddress)

 public:
  void Setup(const Args& args) override;

 protected:
  void OnDestroyed() override;
};
