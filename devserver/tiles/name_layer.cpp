/*
 * Writes the names on a map tile: town, districts, streets, parks and waters. `DrawNames` picks
 * the kinds by zoom and gathers the blocks within a name's reach of the tile, so that a name
 * centred on a neighbouring tile still shows its part here. The writers then leave out names that
 * would crowd the map or lie in the wrong place.
 */
#include <QLineF>

#include "tiles/city_plan.h"
#include "tiles/map_colours.h"
#include "tiles/map_layers.h"
#include "tiles/place_names.h"
#include "tiles/terrain.h"
#include "tiles/tile_canvas.h"
#include "tiles/world.h"

namespace {

/// Pixels from a name's centre to its far end, at most.
constexpr double NAME_REACH = 200;

void WriteStreetName(TileCanvas& tile, QPoint crossing, bool runsEast) {
  const int line = runsEast ? crossing.y() : crossing.x();
  const int along = runsEast ? crossing.x() : crossing.y();
  const bool isClose = tile.Zoom() >= PLAN_ZOOM;
  // Close up, at the first zoom, a name stands at every third block and is staggered between
  // neighbours: the eastward street 0 has it at blocks 2 and 5, street 1 at 1 and 4. Further out,
  // only avenues are named, once per quarter.
  const bool isNamedHere = isClose ? tile.Zoom() > PLAN_ZOOM || Modulo(along + line + runsEast, 3) == 0
                                   : line % QUARTER == 0 && Modulo(along, QUARTER) == 1;
  if (!isNamedHere) return;

  const QPointF step = runsEast ? QPointF(1, 0) : QPointF(0, 1);
  const QLineF street(GridToPlan(crossing), GridToPlan(crossing + step));
  const QPointF middle = GridToPlan(crossing + step / 2);
  const auto park = ParkOf(GroupOf(crossing, QUARTER));
  // The blocks on both sides of the street must be park for the name to go; a street along a
  // park's edge keeps it.
  if (park && park->contains(crossing) && park->contains(crossing - step.transposed().toPoint())) return;
  if (!IsOpenLand(middle, 70) || !IsOpenLand(street.p1(), 0) || !IsOpenLand(street.p2(), 0)) return;
  // QLineF measures angles counterclockwise, hence the minus. The half turn makes southward
  // streets read upwards: 253 degrees becomes -73.
  const double degrees = runsEast ? -street.angle() : 180 - street.angle();
  tile.Write(StreetName(line, runsEast), middle, {tile.Zoom() > PLAN_ZOOM ? 27 : 22, STREET_TEXT}, degrees);
}

void WriteParkName(TileCanvas& tile, QPoint quarter) {
  const auto park = ParkOf(quarter);
  if (!park || (tile.Zoom() < PLAN_ZOOM && park->width() < 2)) return;
  tile.Write(ParkName(quarter), GridToPlan(QRectF(*park).center()), {23, PARK_TEXT, QFont::DemiBold});
}

void WriteDistrictName(TileCanvas& tile, QPoint district) {
  if (tile.Zoom() == 13 && Modulo(district.x() + district.y(), 2) != 0) return;
  const QPointF middle = GridToPlan(QPointF(district * DISTRICT) + (district.isNull() ? QPointF(2, 1) : QPointF(6, 6)));
  // At zoom 13 the town's name stands at the plan's origin, so districts close to it stay unnamed.
  if (DistanceToSea(middle) < 0 || (tile.Zoom() == 13 && Length(middle) < 1500)) return;
  tile.Write(DistrictName(district).toUpper(), middle, {tile.Zoom() > 13 ? 26 : 22, DISTRICT_TEXT, QFont::DemiBold, 3});
}

}  // namespace

void DrawNames(TileCanvas& tile) {
  const int zoom = tile.Zoom();
  if (zoom >= 4 && zoom <= 13) tile.Write(TOWN_NAME, {}, {zoom > 9 ? 42 : 30, TOWN_TEXT, QFont::DemiBold});
  if (zoom < 13) return;

  const QRect blocks = BlocksNear(tile.Area(NAME_REACH));
  const auto groups = [&](int size) {
    return QRect(GroupOf(blocks.topLeft(), size), GroupOf(blocks.bottomRight(), size));
  };
  if (zoom <= 15) ForEachCell(groups(DISTRICT), [&](QPoint district) { WriteDistrictName(tile, district); });
  if (zoom < 16) return;

  ForEachCell(blocks, [&](QPoint crossing) {
    // Each crossing accounts for the street to its east and the one to its south, so no stretch is
    // named twice.
    for (const bool runsEast : {true, false}) WriteStreetName(tile, crossing, runsEast);
  });
  ForEachCell(groups(QUARTER), [&](QPoint quarter) { WriteParkName(tile, quarter); });
  const TileCanvas::TextStyle water{25, WATER_TEXT, QFont::Medium, 2, true};
  tile.Write("Alder Harbour", {800, 1050}, water);
  tile.Write("River Wren", {-60, 603}, water, 32);
}
