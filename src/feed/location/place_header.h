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
  /// In place of the skeleton when the place could not be had, with a way to try again.
  FIELD(QQuickItem*, failureGo)
  FIELD(Toggle*, favoriteToggle)
  FIELD(QQuickItem*, poiLayer)
  FIELD(QQmlComponent*, poiLabelTemplate)
  FIELD(QQuickItem*, poiContent)

 public:
  /// Keeps the skeleton; the buttons work with what the record has.
  void SetWall(Ref<WallData> wall);
  void Show(Ref<WallData> wall);
  void ShowFailure();
  bool IsShowingFailure() const { return Objects::IsActiveSelf(failureGo); }

  Q_INVOKABLE void OnPressedTryAgain();
  /// The skeleton shows again, and the screen is to ask for the place.
  Event<> onTryAgain;

  Q_INVOKABLE void OnPressedToggleToFavorites(bool value);
  Q_INVOKABLE void OnPressedExternalLocation();

 private:
  Ref<WallData> wallData;
};
