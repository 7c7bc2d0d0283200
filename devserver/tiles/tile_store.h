#pragma once

#include <QByteArray>
#include <QDir>

class QImage;

constexpr int MAX_TILE_ZOOM = 22;

/// Draws one tile of the invented map; the same arguments always give the same picture.
QImage DrawTile(int zoom, int x, int y);

/// Hands out map tiles, drawing each on first use and keeping it in a folder.
class TileStore {
 public:
  explicit TileStore(const QString& folder) : folder(folder) {}

  /// The tile as a PNG file; empty when there is no such tile.
  QByteArray Png(int zoom, int x, int y) const;

 private:
  QDir folder;
};
