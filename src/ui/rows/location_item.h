#pragma once

#include "core/data/search_data.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/rest/request.h"
#include "engine/widgets/label.h"
#include "ui/list/cell.h"
#include "ui/ui_events.h"

/// By how much the number of favourites has changed.
struct FavoriteDataArgs {
  int updateCount = 0;
};

/// The row of a favourite place or of a search result. A tap flies the map there.
class LocationItem : public BaseCell, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, deleteFavoriteListRequest)
  FIELD(Label*, buildingName)
  FIELD(Label*, buildingAddress)
  FIELD(QQuickItem*, favoriteDelete)

 public:
  struct SearchPlaceArgs {
    Ref<PoiSearchData> searchData;
  };

  void SetData(const Ref<SimpleWallData>& favorite);
  void SetData(const Ref<PoiSearchData>& result);

  Q_INVOKABLE void OnPressedPin();
  Q_INVOKABLE void OnPressedDelete();

 private:
  void ShowAsFavorite(bool favorite);

  QString wallId;
  Ref<PoiSearchData> poiData;
  Ref<GeoPointData> position;
};
