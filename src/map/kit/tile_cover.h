#pragma once

#include <QImage>

#include "engine/base/list.h"
#include "map/kit/map_camera.h"
#include "map/kit/tile_provider.h"

class MapTileDownloader;

/// The part `source` of a tile's picture, drawn at `area`: units east and south of the camera's centre.
struct TilePatch {
  QImage texture;
  QRectF source;
  QRectF area;
};

/// The tiles that cover a camera's view.
class TileCover {
 public:
  TileCover(const MapCamera& camera, int maxZoom);

  /// From the middle outwards.
  List<TileKey> Keys() const;
  /// A few coarse tiles that cover the same and more, to stand in while the others load.
  List<TileKey> Backdrop() const;
  /// What to draw, back to front. Tiles of other zooms stand in for those that are not loaded.
  List<TilePatch> Patches(MapTileDownloader& tiles) const;

 private:
  struct Cell {
    TileKey key;
    QRectF area;
  };

  List<Cell> cells;
};
