/*
 * Converts between the globe and the plan, and supplies the repeatable noise behind the terrain.
 * Positions go through Mercator to pixels counted from the world's north-west corner, then shift
 * so that the town's centre is (0, 0).
 */
#include "tiles/world.h"

#include <QtMath>
#include <cmath>
#include <cstdint>

namespace {

QPointF Mercator(Coordinates position) {
  const double north = std::asinh(std::tan(qDegreesToRadians(position.latitude)));
  return QPointF(position.longitude / 360 + 0.5, 0.5 - north / (2 * M_PI)) * WORLD_SIZE;
}

double Ease(double t) { return t * t * (3 - 2 * t); }

}  // namespace

QPointF WorldCorner() {
  static const QPointF corner = -Mercator(TOWN_CENTRE);
  return corner;
}

QPointF ToPlan(Coordinates position) { return Mercator(position) + WorldCorner(); }

Coordinates FromPlan(QPointF point) {
  const QPointF share = (point - WorldCorner()) / WORLD_SIZE;
  return {qRadiansToDegrees(std::atan(std::sinh((0.5 - share.y()) * 2 * M_PI))), (share.x() - 0.5) * 360};
}

double Chance(int x, int y, int salt) {
  // Works in unsigned numbers, whose overflow wraps by definition. Dividing by 2^32 keeps the
  // result below 1.
  auto bits = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ uint32_t(salt + 1) * 0xC2B2AE3Du;
  bits = (bits ^ bits >> 16) * 0x7FEB352Du;
  bits = (bits ^ bits >> 15) * 0x846CA68Bu;
  return (bits ^ bits >> 16) / 4294967296.0;
}

double Noise(QPointF point, double wavelength, int salt) {
  // Turned, so that the hills do not line up with the tiles.
  const double u = (0.8 * point.x() + 0.6 * point.y()) / wavelength;
  const double v = (0.8 * point.y() - 0.6 * point.x()) / wavelength;
  const int x = FloorToInt(u);
  const int y = FloorToInt(v);
  // Easing flattens the slope at cell borders, so neighbouring cells join without a crease.
  const double across = Ease(u - x);
  const double top = std::lerp(Chance(x, y, salt), Chance(x + 1, y, salt), across);
  const double bottom = std::lerp(Chance(x, y + 1, salt), Chance(x + 1, y + 1, salt), across);
  return 2 * std::lerp(top, bottom, Ease(v - y)) - 1;
}

double Length(QPointF vector) { return std::sqrt(QPointF::dotProduct(vector, vector)); }

// Rounds down below zero too: -0.5 gives -1, where a bare cast would give 0.
int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }

// Needs a positive divisor: -1 with 40 gives 39.
int Modulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }
