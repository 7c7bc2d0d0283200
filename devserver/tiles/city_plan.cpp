/*
 * Works out the streets, parks and buildings of a city from grid coordinates alone, without
 * storing a plan. Grid points are bent, scaled and turned into plan points; blocks are split into
 * lots with houses, and searches by plan point go back to the blocks around it. Variety comes from
 * `Chance`, fed with coordinates and a salt, so changing a salt or the order of the draws rebuilds
 * the city.
 */
#include "tiles/city_plan.h"

#include <QTransform>
#include <cmath>

#include "tiles/terrain.h"
#include "tiles/world.h"

namespace {

constexpr double BLOCK_WIDTH = 290;
constexpr double BLOCK_HEIGHT = 230;
constexpr double PAVEMENT = 0.125;
constexpr double ROOM_AROUND_BUILDINGS = 34;

const QTransform& StraightGrid() {
  // Qt applies the last call first: a point is shifted in blocks, then scaled to plan units, then
  // turned by 17 degrees.
  static const QTransform grid = QTransform().rotate(17).scale(BLOCK_WIDTH, BLOCK_HEIGHT).translate(-0.55, -0.02);
  return grid;
}

/// Splits a row of a block into two to four lots of different widths.
QList<QRectF> Lots(const QRectF& row, QPoint block, int salt) {
  const int count = 2 + static_cast<int>(3 * Chance(block.x(), block.y(), salt));
  QList<QRectF> lots;
  double left = 0;
  for (int i = 1; i <= count; ++i) {
    // Inner borders move by up to a quarter of an even share, so no lot is narrower than half of
    // one. With three lots the first border lies between 0.25 and 0.42 of the row. The last border
    // is not moved, so the lots fill the row.
    const double shift = i < count ? 0.5 * (Chance(block.x(), block.y(), salt + i) - 0.5) : 0;
    const double right = (i + shift) / count;
    lots << QRectF(row.left() + left * row.width(), row.top(), (right - left) * row.width(), row.height());
    left = right;
  }
  return lots;
}

/// A house at the street side of its lot, plain or with a wing towards the yard.
QPolygonF Footprint(const QRectF& lot, bool facesNorth, double depth, double wing) {
  const double front = facesNorth ? lot.top() : lot.bottom();
  const double inward = facesNorth ? lot.height() : -lot.height();
  const double back = front + inward * depth;
  // The order matters: corners 0 and 2 lie opposite each other on the main body, and `BuildingsOf`
  // takes the point between them as the centre.
  QPolygonF corners({{lot.right(), back}, {lot.right(), front}, {lot.left(), front}});
  if (wing > 0.6 && depth < 0.8) {
    const double end = front + inward * 0.95;
    const double side = lot.left() + lot.width() * wing * 0.6;
    corners << QPointF(lot.left(), end) << QPointF(side, end) << QPointF(side, back);
  } else {
    corners << QPointF(lot.left(), back);
  }
  for (QPointF& corner : corners) corner = GridToPlan(corner);
  return corners;
}

bool IsBuildable(const QPolygonF& outline) {
  return std::ranges::all_of(outline, [](QPointF corner) { return IsOpenLand(corner, ROOM_AROUND_BUILDINGS); });
}

}  // namespace

QPointF GridToPlan(QPointF gridPoint) {
  const double u = gridPoint.x();
  const double v = gridPoint.y();
  // The bend depends on nothing but the grid point, so blocks that share a corner agree on where
  // it lies.
  const QPointF bend(0.16 * std::sin(v * 0.55) + 0.5 * std::sin(v * 0.13) + 0.12 * std::sin(u * 1.1),
                     0.14 * std::sin(u * 0.6) + 0.5 * std::sin(u * 0.15) + 0.12 * std::sin(v * 1.3));
  return StraightGrid().map(gridPoint + bend);
}

QPolygonF GridOutline(const QRectF& blocks) {
  constexpr int STEPS = 6;
  // A polygon made from a rectangle is closed and has five points, so `side + 1` is valid for the
  // last side too. Each side leaves out its end, where the next one starts, which gives 24 points.
  const QPolygonF corners(blocks);
  QPolygonF outline;
  for (int side = 0; side < 4; ++side) {
    for (int i = 0; i < STEPS; ++i)
      outline << GridToPlan(corners[side] + (corners[side + 1] - corners[side]) * i / STEPS);
  }
  return outline;
}

QRect BlocksNear(const QRectF& area) {
  // The inverse undoes only the straight part of `GridToPlan`. The bend adds at most 0.16 + 0.5 +
  // 0.12 = 0.78 blocks east and 0.76 south, which the margin of 0.8 covers; a stronger bend needs
  // a wider margin.
  return StraightGrid().inverted().mapRect(area).adjusted(-0.8, -0.8, 0.8, 0.8).toAlignedRect();
}

QPoint GroupOf(QPoint block, int groupSize) {
  // Rounding down keeps groups equally large on both sides of zero: block -1 belongs to group -1,
  // where integer division would give 0.
  return {FloorToInt(double(block.x()) / groupSize), FloorToInt(double(block.y()) / groupSize)};
}

std::optional<QRect> ParkOf(QPoint quarter) {
  if (quarter == QPoint(-1, -1)) return QRect(-2, -3, 2, 2);
  if (quarter == QPoint(0, 0)) return QRect(1, 0, 1, 1);
  const auto roll = [quarter](int salt, int sides) { return int(Chance(quarter.x(), quarter.y(), salt) * sides); };
  if (roll(31, 10) < 4 || quarter == QPoint(0, -1) || quarter == QPoint(-1, 0)) return std::nullopt;
  // An offset of at most 2 and a size of at most 2 keep the park within the quarter's four blocks.
  // `BuildingsOf` relies on this when it asks only the block's own quarter.
  const QRect park(quarter * QUARTER + QPoint(roll(32, 3), roll(33, 3)), QSize(1 + roll(34, 2), 1 + roll(35, 2)));
  return IsOpenLand(GridToPlan(QRectF(park).center()), 380) ? std::optional(park) : std::nullopt;
}

QList<Building> BuildingsOf(QPoint block) {
  if (const auto park = ParkOf(GroupOf(block, QUARTER)); park && park->contains(block)) return {};
  // The factor evens out the block's shape: 0.1 of 290 is 29 units at the west and east, and 0.125
  // of 230 is about 29 at the north and south.
  const QRectF inner = QRectF(block, QSizeF(1, 1)).adjusted(PAVEMENT * 0.8, PAVEMENT, -PAVEMENT * 0.8, -PAVEMENT);
  const bool hasShops = Noise(GridToPlan(block), 900, 41) > 0.35 || block.manhattanLength() < 2;
  QList<Building> buildings;
  int salt = 100;
  const auto roll = [&] { return Chance(block.x(), block.y(), ++salt); };
  for (const bool isNorth : {true, false}) {
    const QRectF row(inner.left(), isNorth ? inner.top() : inner.center().y(), inner.width(), inner.height() / 2);
    const QList<QRectF> lots = Lots(row, block, isNorth ? 50 : 60);
    for (int lot = 0; lot < lots.size(); ++lot) {
      // Both draws are made for every lot, even if nothing can be built there, so a skipped lot
      // does not change the houses after it.
      const double depth = 0.58 + 0.36 * roll();
      const QPolygonF outline = Footprint(lots[lot].adjusted(0.014, 0, -0.014, 0), isNorth, depth, roll());
      if (IsBuildable(outline))
        buildings.append({outline, (outline[0] + outline[2]) / 2, hasShops, block, isNorth, lot});
    }
  }
  return buildings;
}

std::optional<Building> NearestBuildingTo(QPointF point) {
  std::optional<Building> nearest;
  // Only blocks that may hold the point are searched, so the result can be empty even if there are
  // buildings further off.
  ForEachCell(BlocksNear(QRectF(point, QSizeF(1, 1))), [&](QPoint block) {
    for (const Building& building : BuildingsOf(block)) {
      if (!nearest || Length(building.centre - point) < Length(nearest->centre - point)) nearest = building;
    }
  });
  return nearest;
}

QPointF NearestBuilding(QPointF point) {
  const std::optional<Building> nearest = NearestBuildingTo(point);
  return nearest ? nearest->centre : point;
}

std::optional<Building> BuildingAt(QPointF point) {
  std::optional<Building> found;
  ForEachCell(BlocksNear(QRectF(point, QSizeF(1, 1))), [&](QPoint block) {
    for (const Building& building : BuildingsOf(block)) {
      if (!found && building.outline.containsPoint(point, Qt::OddEvenFill)) found = building;
    }
  });
  return found;
}
