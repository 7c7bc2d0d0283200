#pragma once

#include "core/data/wall_data.h"
#include "core/rest/path_item_asset.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"

/// The head of a place's screen: its name, address and points of interest, the favourite toggle and the outside map.
class PlaceHeader : public Component {
  Q_OBJECT
  FIELD(PathItemAsset*, addWallToFavorite)
  FIELD(PathItemAsset*, deleteFavoriteRequest)
  FIELD(Label*, buildingNameLabel)
  FIELD(Label*, buildingDescLabel)
  FIELD(QQuickItem*, skeletonGo)
  FIELD(Toggle*, favoriteToggle)
  FIELD(QQuickItem*, poiLayer)
  FIELD(QQmlComponent*, poiLabelTemplate)
  FIELD(QQuickItem*, poiContent)

 public:
  /// Keeps the skeleton; the buttons work with what the record has.
  void SetWall(Ref<WallData> wall);
  void Show(Ref<WallData> wall);

  Q_INVOKABLE void OnPressedToggleToFavorites(bool value);
  Q_INVOKABLE void OnPressedExternalLocation();

 private:
  Ref<WallData> wallData;
};
