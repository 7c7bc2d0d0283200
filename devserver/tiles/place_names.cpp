/*
 * Derives names and addresses from grid numbers alone, with no stored state, so the same line,
 * block or district keeps its name from tile to tile. A plan point is first traced to its block,
 * whose column and row then give the street, house number or district. StreetAddress and
 * BuildingAddress count houses by the same scheme, so their formulas have to change together.
 */
#include "tiles/place_names.h"

#include <QStringList>

#include "tiles/city_plan.h"
#include "tiles/world.h"

namespace {

// Wraps the index round the list, so negative grid numbers work too: with 23 names, -1 gives
// number 22, the last.
QString Pick(const char* names, int index) {
  const QStringList list = QString::fromLatin1(names).split(',');
  return list[Modulo(index, static_cast<int>(list.size()))];
}

// Tests the outline of each nearby block in turn. When none holds the point, the middle of the
// searched range is returned, so callers get a block in either case.
QPoint BlockAt(QPointF point) {
  const QRect blocks = BlocksNear(QRectF(point, QSizeF(1, 1)));
  for (int y = blocks.top(); y <= blocks.bottom(); ++y) {
    for (int x = blocks.left(); x <= blocks.right(); ++x) {
      if (GridOutline(QRectF(x, y, 1, 1)).containsPoint(point, Qt::OddEvenFill)) return {x, y};
    }
  }
  return blocks.center();
}

}  // namespace

QString StreetName(int line, bool runsEast) {
  constexpr auto EAST =
      "Market,Baker,Mill,Ferry,Anchor,Cooper,Tanner,Mason,Weaver,Potter,Glover,Miller,Archer,Fisher,Carter,Sailor,"
      "Abbey,College,Garden,Chapel,Museum,Library,Orchard";
  constexpr auto SOUTH =
      "Alder,Linden,Maple,Cedar,Willow,Birch,Hazel,Rowan,Laurel,Aspen,Poplar,Cherry,Walnut,Holly,Myrtle,Olive,Juniper,"
      "Elm,Acacia";
  const QString name = Pick(runsEast ? EAST : SOUTH, line);
  if (line % QUARTER == 0) return name + (runsEast ? " Road" : " Avenue");
  return name + (runsEast ? " St" : " Lane");
}

QString DistrictName(QPoint district) {
  if (district == QPoint(0, 0)) return "Harbourside";
  if (district == QPoint(-1, -1)) return "Old Town";
  const int x = district.x();
  const int y = district.y();
  // The two lists have 13 and 11 parts and are stepped at different rates, so that neighbours
  // differ: (1, 0) gives Brookwood and (0, 1) gives Kingbury.
  return Pick("Ash,Brook,Fair,Green,High,King,Lark,Mill,Oak,Rose,Stone,West,Wren", x + 5 * y) +
         Pick("field,bury,gate,wood,ford,dale,mont,ton,view,haven,croft", 3 * x + y);
}

QString ParkName(QPoint quarter) {
  if (quarter == QPoint(-1, -1)) return "Alder Park";
  if (quarter == QPoint(0, 0)) return "Founders Green";
  return Pick("Heron,Clover,Jubilee,Meadow,Robin,Bluebell,Fern,Swan,Poppy,Sunny,Finch", quarter.x() + 4 * quarter.y()) +
         Pick(" Park, Gardens, Green", quarter.x() + quarter.y());
}

QString StreetAddress(QPointF point) {
  const QPoint block = BlockAt(point);
  const QPointF north = GridToPlan(block + QPointF(0.5, 0));
  const bool isSouth = Length(point - GridToPlan(block + QPointF(0.5, 1))) < Length(point - north);
  // A block has 24 numbers, and the count restarts after 40 blocks. In column 0, a point 100 units
  // from the block's corner gets 4 * 24 + 2 * 3 + 2 = 104, or 105 when it is nearer the southern
  // street.
  const int house = Modulo(block.x() + 4, 40) * 24 + 2 * FloorToInt(Length(point - GridToPlan(block)) / 32) + 2;
  return QString("%1 %2").arg(house + isSouth).arg(StreetName(block.y() + isSouth, true));
}

QString BuildingAddress(const Building& building) {
  constexpr int NUMBERS_PER_BLOCK = 24;
  constexpr int NUMBERS_PER_LOT = 6;
  const QPoint block = building.block;
  const bool isSouth = !building.facesNorth;
  // The south row of a block faces the street of the next block's north row.
  const int house = Modulo(block.x() + 4, 40) * NUMBERS_PER_BLOCK + NUMBERS_PER_LOT * building.lot + 2 + isSouth;
  return QString("%1 %2").arg(house).arg(StreetName(block.y() + isSouth, true));
}

QString BuildingKey(const Building& building) {
  return QString("%1,%2,%3%4")
      .arg(building.block.x())
      .arg(building.block.y())
      .arg(building.facesNorth ? 'n' : 's')
      .arg(building.lot);
}

QString DistrictAt(QPointF point) { return DistrictName(GroupOf(BlockAt(point), DISTRICT)); }
