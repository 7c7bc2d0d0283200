/*
 * Draws tiles around the point where the world's coordinates are zero and checks the seam between
 * two neighbours. A store must then return equal bytes for a repeated request, and none for a tile
 * outside the grid. TileOfTown picks the tile for a zoom, and Mismatches compares two pixel
 * columns.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tiles/tile_store.h"
#include "tiles/world.h"

namespace {

QPoint TileOfTown(int zoom) {
  const QPointF tile = -WorldCorner() / WORLD_SIZE * (1 << zoom);
  return {FloorToInt(tile.x()), FloorToInt(tile.y())};
}

/// How many pixels of one column differ clearly from their neighbours in another.
int Mismatches(const QImage& left, int leftX, const QImage& right, int rightX) {
  int count = 0;
  for (int y = 0; y < TILE_SIZE; ++y) count += qAbs(qRed(left.pixel(leftX, y)) - qRed(right.pixel(rightX, y))) > 12;
  return count;
}

TEST(Map, TilesJoinAsSmoothlyAsTheirOwnColumns) {
  for (const int zoom : {2, 11, 14, 16, 17, 20}) {
    const QPoint tile = TileOfTown(zoom);
    const QImage left = DrawTile(zoom, tile.x() - 1, tile.y());
    const QImage right = DrawTile(zoom, tile.x(), tile.y());
    // Detail in the picture also changes from column to column, so the seam is measured against
    // the busier of the two tiles' own edges.
    const int inside = std::max(Mismatches(left, TILE_SIZE - 2, left, TILE_SIZE - 1), Mismatches(right, 0, right, 1));
    EXPECT_LE(Mismatches(left, TILE_SIZE - 1, right, 0), inside + 10) << "zoom " << zoom;
  }
}

TEST(Map, ServesTheSameTileEveryTimeAndNoneOffTheGlobe) {
  const QTemporaryDir folder;
  const TileStore store(folder.filePath("tiles"));
  const QPoint tile = TileOfTown(17);
  const QByteArray png = store.Png(17, tile.x(), tile.y());
  EXPECT_EQ(QImage::fromData(png), DrawTile(17, tile.x(), tile.y()));
  EXPECT_EQ(store.Png(17, tile.x(), tile.y()), png);
  EXPECT_FALSE(store.Png(MAX_TILE_ZOOM, 0, (1 << MAX_TILE_ZOOM) - 1).isEmpty());
  // Zoom 3 has 1 << 3 = 8 columns, 0 to 7, so x = 8 is the first one outside.
  for (const auto [zoom, x, y] : {std::array{-1, 0, 0}, {40, 0, 0}, {3, 8, 0}, {3, 0, -1}}) {
    EXPECT_TRUE(store.Png(zoom, x, y).isEmpty());
  }
}

}  // namespace
