#pragma once

#include "core/map/i_pins_manager.h"
#include "core/screens/ui_popup_base.h"
#include "feed/explore/block_pages.h"
#include "feed/location/place_header.h"
#include "map/kit/map_marker.h"
#include "ui/animations/tweenable_vertical_layout_group.h"
#include "ui/layout/draggable_resizer.h"

/// The page of one place, over the map that shows it.
class V3LocationPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataFromWallId)
  FIELD(PlaceHeader*, header)
  FIELD(BlockPages*, pages)
  FIELD(MapMarker*, marker)
  FIELD(DraggableResizer*, draggableResizer)
  // What changes when the panel has been pulled to full height.
  FIELD(TweenableVerticalLayoutGroup*, verticalLayoutGroup)
  FIELD(double, targetTopPadding)
  FIELD(double, fadeDuration)
  LIST_FIELD(QQuickItem, itemsToFade)
  LIST_FIELD(QQuickItem, itemsToShow)

 public:
  void Setup(const Args& args) override;
  void Close() override;

 private:
  void OnShowingOver() override { pages->Initialize({wallData}); }
  Task LoadWall();
  void ShowOnMap(LatLong place);
  void OnEndDragAnimationComplete();

  Inject<IPinsManager> pinsManager;
  Ref<WallData> wallData;
};
