/*
 * Paints the ground of a map tile: woods, water, parks and buildings. Each layer asks the plan or
 * the terrain what lies near the tile and draws it, with most widths given in plan units and
 * multiplied by the tile's scale. The zoom decides the detail, from shaded patches far away to
 * trees, boats and house edges close up. Later strokes cover earlier ones, so the order within a
 * layer matters.
 */
#include <QLineF>
#include <cmath>

#include "tiles/city_plan.h"
#include "tiles/map_colours.h"
#include "tiles/map_layers.h"
#include "tiles/terrain.h"
#include "tiles/tile_canvas.h"
#include "tiles/world.h"

namespace {

constexpr double BANK_WIDTH = 26;

/// A rounded, uneven loop inside a rectangle of the grid; `size` 1 about touches its sides.
QPolygonF Loop(const QRectF& blocks, double size, double phase) {
  QPolygonF loop;
  // The points are 6 degrees apart and the last repeats the first, which closes the loop when it
  // is stroked.
  for (int i = 0; i <= 60; ++i) {
    const double angle = i * M_PI / 30;
    const double reach = size / 2 * (1 + 0.12 * std::sin(2 * angle + phase) + 0.09 * std::sin(3 * angle + 2 * phase));
    loop << GridToPlan(blocks.center() +
                       reach * QPointF(blocks.width() * std::cos(angle), blocks.height() * std::sin(angle)));
  }
  return loop;
}

void DrawParkDetails(TileCanvas& tile, const QRect& park) {
  const QRectF lawn = QRectF(park).adjusted(0.14, 0.16, -0.14, -0.16);
  const double phase = 6 * Chance(park.x(), park.y(), 70);
  // The largest park, of four blocks, makes 104 tries and uses salts 200 to 303, so they stay
  // clear of the second series, which starts at 400.
  for (int i = 0; i < 26 * park.width() * park.height(); ++i) {
    const QPointF share(Chance(park.x(), park.y(), 200 + i), Chance(park.x(), park.y(), 400 + i));
    // The middle stays free of trees. The pond below reaches at most 0.21 * 1.21, about 0.25 of
    // the lawn, from its centre, which is inside this gap of 0.3.
    if (Length(share - QPointF(0.5, 0.5)) < 0.3) continue;
    const QPointF spot = lawn.topLeft() + QPointF(share.x() * lawn.width(), share.y() * lawn.height());
    tile.Disc(GridToPlan(spot), (7 + i % 6) * tile.Scale(), TREE);
  }
  const QPolygonF walk = Loop(lawn, 0.78, phase);
  tile.Stroke(walk, FOOTPATH, 7 * tile.Scale());
  const QPolygonF gates(QRectF(park).adjusted(0.06, 0.06, -0.06, -0.06));
  for (int i = 0; i < 4; ++i) {
    // Each gate is joined to the point of the walk that faces it. The north-west gate takes point
    // 37, at 222 degrees; a quarter turn is 15 points, so the south-east gate takes 67 % 60 = 7,
    // at 42 degrees.
    tile.Stroke(QPolygonF({GridToPlan(gates[i]), walk[(37 + 15 * i) % 60]}), FOOTPATH, 7 * tile.Scale());
  }
  if (park.width() * park.height() == 4) tile.Fill(Loop(lawn, 0.42, phase + 2), WATER, SHALLOWS, 6 * tile.Scale());
}

void DrawPiers(TileCanvas& tile) {
  for (const QLineF& pier : {QLineF(175, 1010, 380, 1030), QLineF(172, 1120, 420, 1120), QLineF(190, 1235, 390, 1205),
                             QLineF(700, 440, 725, 640), QLineF(850, 425, 850, 660), QLineF(1000, 440, 975, 640)}) {
    tile.Stroke(QPolygonF({pier.p1(), pier.p2()}), LAND, 20 * tile.Scale(), Qt::SquareCap);
    const QLineF side = pier.normalVector().unitVector();
    const QPointF out(side.dx(), side.dy());
    for (int berth = 0; berth < 10; ++berth) {
      if (Chance(berth, int(pier.y2() + pier.x2()), 71) < 0.35) continue;
      // Berths come in pairs at five places along the pier, from 0.35 to 0.95 of its length, with
      // even and odd ones on opposite sides.
      const QPointF mooring = pier.pointAt(0.35 + 0.15 * (berth >> 1));
      const QPointF bow = berth % 2 ? out : -out;
      tile.Stroke(QPolygonF({mooring + bow * 19, mooring + bow * 34}), STREET, 9 * tile.Scale());
    }
  }
}

}  // namespace

void DrawWoods(TileCanvas& tile) {
  if (tile.Zoom() >= 11) return tile.FillBelow(DistanceToWoods, {{0, GRASS}});
  // From far away single woods are specks, so the countryside is shaded in patches that suit the zoom.
  const double size = 150 / tile.Scale();
  // The patch size is divided by the scale, so patches look about equally large on the tile at
  // each of these zooms.
  const auto growth = [size](QPointF point) {
    return Noise(point, size, 24) + 0.5 * Noise(point, size / 2, 25) + 0.25 * Noise(point, size / 6, 26);
  };
  tile.FillBelow(growth, {{0.1, 0xE6EEDC}, {-0.45, BANK}});
}

void DrawWater(TileCanvas& tile) {
  const double scale = tile.Scale();
  // Far out, rivers are asked for in coarser steps: at scale 0.1 the value is 60 plan units, while
  // at scale 1 it stays at the minimum of 8.
  const auto rivers =
      tile.Zoom() >= 10 ? RiversNear(tile.Area(RIVER_WIDTH * scale + 8), std::max(8.0, 6 / scale)) : QList<QPolygonF>();
  const auto sea = [scale](QPointF point) { return DistanceToSea(point, 12 / scale); };
  // River banks go first, so the sea covers them at a mouth. River water goes last, so it cuts
  // through the sea's bank and joins the sea.
  for (const QPolygonF& river : rivers) tile.Stroke(river, BANK, (RIVER_WIDTH + 2 * BANK_WIDTH) * scale);
  tile.FillBelow(sea, {{BANK_WIDTH, BANK}, {0, WATER}});
  for (const QPolygonF& river : rivers) tile.Stroke(river, WATER, std::max(RIVER_WIDTH * scale, 2.0));
  if (tile.Zoom() >= 14) DrawPiers(tile);
}

void DrawParks(TileCanvas& tile) {
  if (tile.Zoom() < 13) return;
  const QRect blocks = BlocksNear(tile.Area(0));
  const QRect quarters(GroupOf(blocks.topLeft(), QUARTER), GroupOf(blocks.bottomRight(), QUARTER));
  ForEachCell(quarters, [&](QPoint quarter) {
    const auto park = ParkOf(quarter);
    if (!park) return;
    tile.Fill(GridOutline(QRectF(*park).adjusted(0.08, 0.1, -0.08, -0.1)), GRASS, GRASS, 16 * tile.Scale());
    if (tile.Zoom() >= 15) DrawParkDetails(tile, *park);
  });
}

void DrawBuildings(TileCanvas& tile) {
  if (tile.Zoom() < 15) return;
  const QRectF area = tile.Area(200 * tile.Scale());
  ForEachCell(BlocksNear(tile.Area(0)), [&](QPoint block) {
    // The grid is turned, so the upright rectangle of blocks includes many that lie well outside
    // the tile. Half a block's diagonal is about 185 units, so a margin of 200 drops only those
    // that do not reach in.
    if (!area.contains(GridToPlan(block + QPointF(0.5, 0.5)))) return;
    for (const Building& building : BuildingsOf(block)) {
      const QRgb colour = building.isShop ? SHOP : HOUSE;
      const QRgb edge = building.isShop ? SHOP_EDGE : HOUSE_EDGE;
      tile.Fill(building.outline, colour, tile.Zoom() > 15 ? edge : colour, tile.Zoom() > 16 ? 2 : 1.1);
    }
  });
}
