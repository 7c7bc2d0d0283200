/*
 * Keeps `marker` on its position by placing it again whenever the map's view changes, from Place
 * until Remove hands it back to its own item.
 */
#include "map/kit/map_marker.h"

#include "map/kit/map_view.h"

void MapMarker::OnCreated() { marker->setVisible(false); }

void MapMarker::Place(LatLong where) {
  position = where;
  marker->setParentItem(map);
  marker->setVisible(true);
  // Placing a marker again keeps the one subscription and only moves it.
  if (!following.IsActive()) following = map->onChangeView.Subscribe(this, &MapMarker::Follow);
  Follow();
}

void MapMarker::Remove() {
  following.Cancel();
  marker->setVisible(false);
  marker->setParentItem(Item());
}

void MapMarker::Follow() { map->Place(marker, position); }

QML_TYPE(MapMarker)
#include "moc_map_marker.cpp"
