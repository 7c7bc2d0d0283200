#pragma once

#include <QList>
#include <QPolygonF>
#include <QRect>
#include <optional>

// Streets follow a turned and gently bent grid that covers all land. Grid points count blocks east and south.

/// Blocks between two avenues. The square between avenues is a quarter.
constexpr int QUARTER = 4;

/// Blocks between two main roads. The square between main roads is a district.
constexpr int DISTRICT = 3 * QUARTER;

constexpr int HIGHWAY_SPACING = 4 * DISTRICT;

/// A footprint on the plan.
struct Building {
  QPolygonF outline;
  QPointF centre;
  bool isShop = false;
  /// The block that holds it, the row of the block that it stands in, and its lot in that row from the west.
  QPoint block;
  bool facesNorth = true;
  int lot = 0;
};

/// The plan point of a grid point.
QPointF GridToPlan(QPointF gridPoint);

/// The plan outline of a rectangle of the grid.
QPolygonF GridOutline(const QRectF& blocks);

/// All blocks that may touch `area`.
QRect BlocksNear(const QRectF& area);

/// The quarter, or the district, that holds a block.
QPoint GroupOf(QPoint block, int groupSize);

/// The blocks that a quarter's park takes, if it has one.
std::optional<QRect> ParkOf(QPoint quarter);

QList<Building> BuildingsOf(QPoint block);

/// The building nearest to a plan point, by its middle, if there is one around.
std::optional<Building> NearestBuildingTo(QPointF point);
/// The middle of the building nearest to a plan point; the point itself where there is none around.
QPointF NearestBuilding(QPointF point);
/// The building whose outline holds the plan point.
std::optional<Building> BuildingAt(QPointF point);
