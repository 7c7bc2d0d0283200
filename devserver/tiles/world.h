#pragma once

#include <QPointF>
#include <QRect>

// The map is planned in "units": pixels of zoom 17 (about 0.45 m), counted east and south from the town's centre.

constexpr int TILE_SIZE = 512;
constexpr int PLAN_ZOOM = 17;
constexpr double WORLD_SIZE = double{TILE_SIZE} * (1 << PLAN_ZOOM);

/// A position on the globe, in degrees.
struct Coordinates {
  double latitude = 0;
  double longitude = 0;
};

constexpr Coordinates TOWN_CENTRE{40.748596, -73.98564};

QPointF ToPlan(Coordinates position);
Coordinates FromPlan(QPointF point);

/// The plan point of the world's north-west corner.
QPointF WorldCorner();

/// A number from 0 to 1 that looks random and depends on nothing but the arguments.
double Chance(int x, int y, int salt);

/// Smooth hills from -1 to 1, about `wavelength` units apart.
double Noise(QPointF point, double wavelength, int salt);

double Length(QPointF vector);
int FloorToInt(double value);

/// The remainder that is never negative.
int Modulo(int value, int divisor);

/// Calls `visit` with every cell of `cells`, row by row.
template <typename Visitor>
void ForEachCell(const QRect& cells, Visitor visit) {
  for (int y = cells.top(); y <= cells.bottom(); ++y) {
    for (int x = cells.left(); x <= cells.right(); ++x) visit(QPoint(x, y));
  }
}
