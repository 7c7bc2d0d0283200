/*
 * Works out which tiles a camera sees and what to draw for them. The constructor makes one cell
 * per visible tile, with its key and its area relative to the camera's centre, and the other
 * methods only read those cells. Patches draws from what the downloader already holds and starts
 * no loading, so the keys must be asked for separately.
 */
#include "map/kit/tile_cover.h"

#include <QtMath>

#include "map/kit/map_tile_downloader.h"

namespace {

constexpr int BACKDROP_LEVELS = 3;
constexpr int FURTHEST_STAND_IN = 7;

/// The square at (x, y) of `whole`, cut into `parts` by `parts`.
QRectF PartOf(const QRectF& whole, int parts, int x, int y) {
  const QSizeF size = whole.size() / parts;
  return {whole.topLeft() + QPointF(x * size.width(), y * size.height()), size};
}

// Adds the matching part of the nearest loaded ancestor, then stops. For x = 13 and two levels up,
// the ancestor's x is 3 and the part is column 13 % 4 = 1 of four.
void AddAncestor(TileKey key, const QRectF& area, MapTileDownloader& tiles, List<TilePatch>& patches) {
  for (int levels = 1; levels <= std::min(key.zoom, FURTHEST_STAND_IN); ++levels) {
    const QImage texture = tiles.Texture(key.Ancestor(levels));
    if (texture.isNull()) continue;
    const int parts = 1 << levels;
    return patches.push_back({texture, PartOf(texture.rect(), parts, key.x % parts, key.y % parts), area});
  }
}

void AddChildren(TileKey key, const QRectF& area, MapTileDownloader& tiles, List<TilePatch>& patches) {
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    const QImage texture = tiles.Texture({key.zoom + 1, 2 * key.x + x, 2 * key.y + y});
    if (!texture.isNull()) patches.push_back({texture, texture.rect(), PartOf(area, 2, x, y)});
  }
}

}  // namespace

TileCover::TileCover(const MapCamera& camera, int maxZoom) {
  // A view without a size has no cells, and all lists come out empty.
  if (camera.size.isEmpty()) return;
  // Rounds to the nearest zoom: at magnification 1, zoom 10.4 uses tiles of 10 drawn about 1.32
  // times as wide, and 10.6 uses tiles of 11 at about 0.76.
  const int zoom = std::clamp(qRound(std::log2(camera.WorldSize() / MapCamera::TILE_UNITS)), 0, maxZoom);
  const int count = 1 << zoom;
  const double side = camera.WorldSize() / count;
  const QPointF centre = Mercator::ToWorld(camera.centre) * count;
  const QRectF bounds = camera.WorldBounds();
  const QTransform turn = camera.Turn();

  for (int y = std::max(qFloor(bounds.top() * count), 0); y < std::min(qCeil(bounds.bottom() * count), count); ++y) {
    // Unlike y, x may leave the range, as the view can cross the date line. The area keeps the raw
    // x while the key wraps: with 8 columns, -1 & 7 is 7. The mask relies on `count` being a power
    // of two.
    for (int x = qFloor(bounds.left() * count); x < qCeil(bounds.right() * count); ++x) {
      const QRectF area((QPointF(x, y) - centre) * side, QSizeF(side, side));
      // On a turned map the north-aligned box has corners outside the view; this drops their
      // tiles.
      if (turn.mapRect(area).intersects({{}, camera.size})) cells.push_back({{zoom, x & (count - 1), y}, area});
    }
  }
  std::ranges::stable_sort(cells, {}, [](const Cell& cell) { return cell.area.center().manhattanLength(); });
}

List<TileKey> TileCover::Keys() const {
  List<TileKey> keys;
  for (const Cell& cell : cells) keys.push_back(cell.key);
  return keys;
}

List<TileKey> TileCover::Backdrop() const {
  List<TileKey> keys;
  for (const Cell& cell : cells) {
    // Below zoom 3 this stops at zoom 0, the single tile of the whole world.
    const TileKey coarse = cell.key.Ancestor(std::min(cell.key.zoom, BACKDROP_LEVELS));
    if (!keys.Contains(coarse)) keys.push_back(coarse);
  }
  return keys;
}

List<TilePatch> TileCover::Patches(MapTileDownloader& tiles) const {
  List<TilePatch> standIns;
  List<TilePatch> exact;
  for (const auto& [key, area] : cells) {
    if (const QImage texture = tiles.Texture(key); !texture.isNull()) {
      exact.push_back({texture, texture.rect(), area});
    } else {
      // The ancestor goes in before the children, so that their finer pictures are drawn over it.
      AddAncestor(key, area, tiles, standIns);
      AddChildren(key, area, tiles, standIns);
    }
  }
  // A fixed order, so that the overlapping edges of neighbours do not swap while the map moves.
  std::ranges::sort(exact, {}, [](const TilePatch& patch) { return std::pair(patch.area.y(), patch.area.x()); });
  standIns.Append(exact);
  return standIns;
}
