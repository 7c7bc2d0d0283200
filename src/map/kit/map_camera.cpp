/*
 * Converts between geographic positions, a world square whose sides run from 0 to 1, and points in
 * the view. MapCamera scales that square by WorldSize and turns it about Focus, the view point
 * where the centre lies.
 */
#include "map/kit/map_camera.h"

#include <QtMath>

namespace {

/// Where the square world ends.
constexpr double MAX_LATITUDE = 85.0511287798;
constexpr double NARROWEST_VIEW = 0.1;

}  // namespace

QPointF Mercator::ToWorld(LatLong position) {
  const double latitude = qDegreesToRadians(std::clamp(position.GetLatitude(), -MAX_LATITUDE, MAX_LATITUDE));
  // Latitude 0, longitude 0 gives (0.5, 0.5); y grows southwards.
  return {position.GetLongitude() / 360 + 0.5, 0.5 - std::asinh(std::tan(latitude)) / (2 * M_PI)};
}

LatLong Mercator::FromWorld(QPointF world) {
  const double northing = (0.5 - std::clamp(world.y(), 0.0, 1.0)) * 2 * M_PI;
  // Brings the longitude back into range: x 1.25 gives 270 and so -90.
  return {qRadiansToDegrees(std::atan(std::sinh(northing))), std::remainder((world.x() - 0.5) * 360, 360)};
}

QPointF Mercator::Between(QPointF from, QPointF to) {
  // Takes the short way over the date line: from x 0.95 to 0.05 is 0.1, not -0.9.
  return {std::remainder(to.x() - from.x(), 1), to.y() - from.y()};
}

double MapCamera::WorldSize() const {
  // The lower limit keeps the divisor above zero when the offset nears 1.
  return TILE_UNITS * std::exp2(zoom) * magnification / std::max(1 - viewportOffset.y(), NARROWEST_VIEW);
}

QPointF MapCamera::Focus() const {
  return {size.width() * (0.5 + viewportOffset.x()), size.height() * (0.5 - viewportOffset.y())};
}

QTransform MapCamera::Turn() const { return QTransform::fromTranslate(Focus().x(), Focus().y()).rotate(-heading); }

QPointF MapCamera::ToView(LatLong position) const {
  return Turn().map(Mercator::Between(Mercator::ToWorld(centre), Mercator::ToWorld(position)) * WorldSize());
}

QPointF MapCamera::WorldAt(QPointF viewPoint) const {
  return Mercator::ToWorld(centre) + Turn().inverted().map(viewPoint) / WorldSize();
}

QRectF MapCamera::WorldBounds() const {
  // For a turned camera this is the upright box around the view, so it covers more than is seen.
  const QRectF units = Turn().inverted().mapRect(QRectF({}, size));
  return {Mercator::ToWorld(centre) + units.topLeft() / WorldSize(), units.size() / WorldSize()};
}

GeoBounds MapCamera::Bounds() const {
  QRectF world = WorldBounds();
  // A full world or more would fold onto itself as longitudes; edges at 0 and 1 give -180 and 180.
  if (world.width() >= 1) world = {0, world.y(), 1, world.height()};
  return {Mercator::FromWorld(world.topLeft()), Mercator::FromWorld(world.bottomRight())};
}
