/*
 * Draws tiles layer by layer and keeps the encoded PNG in a folder, where later requests find it
 * by zoom, column and row.
 */
#include "tiles/tile_store.h"

#include <QSaveFile>

#include "art/encoding.h"
#include "tiles/map_colours.h"
#include "tiles/map_layers.h"
#include "tiles/tile_canvas.h"

QImage DrawTile(int zoom, int x, int y) {
  TileCanvas tile(zoom, x, y, LAND);
  // The order is the stacking: later layers cover earlier ones.
  for (const auto draw :
       {DrawSideStreets, DrawWoods, DrawParks, DrawWater, DrawBuildings, DrawThroughRoads, DrawNames}) {
    draw(tile);
  }
  return tile.Finish();
}

QByteArray TileStore::Png(int zoom, int x, int y) const {
  // Zoom 2 has columns and rows 0 to 3. The zoom is checked first, as shifting by a negative
  // number is undefined.
  if (zoom < 0 || zoom > MAX_TILE_ZOOM || std::min(x, y) < 0 || std::max(x, y) >= 1 << zoom) return {};
  const QString path = folder.filePath(QString("%1-%2-%3.png").arg(zoom).arg(x).arg(y));
  if (QFile kept(path); kept.open(QIODevice::ReadOnly)) return kept.readAll();

  const QByteArray png = EncodePng(DrawTile(zoom, x, y));
  // A tile that cannot be kept is simply drawn again next time.
  if (QSaveFile file(path); folder.mkpath(".") && file.open(QIODevice::WriteOnly)) {
    // The file appears under its name only on commit, so no reader finds half a tile.
    file.write(png);
    file.commit();
  }
  return png;
}
