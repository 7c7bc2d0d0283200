#pragma once

#include <QTransform>

#include "core/map/i_wrld_map_controller.h"
#include "core/map/zooms.h"

/// The Web Mercator projection. World points run from 0 to 1, eastward and southward.
namespace Mercator {
QPointF ToWorld(LatLong position);
LatLong FromWorld(QPointF world);
/// The shortest way from one world point to another, which may cross the date line.
QPointF Between(QPointF from, QPointF to);
}  // namespace Mercator

/// What part of the world a view shows, and how. View points are Qt's: from the top left, with y down.
struct MapCamera {
  /// The units that a tile is wide at a whole zoom.
  static constexpr double TILE_UNITS = 512;
  static constexpr double MIN_ZOOM = 1;
  static constexpr double MAX_ZOOM = 20.999;

  /// The units that the whole world is wide.
  double WorldSize() const;
  /// Where the centre is drawn.
  QPointF Focus() const;
  /// To the view, from units east and south of the centre.
  QTransform Turn() const;

  QPointF ToView(LatLong position) const;
  /// The result's x may lie beyond the date line.
  QPointF WorldAt(QPointF viewPoint) const;
  /// The north-aligned box around the view, in world points.
  QRectF WorldBounds() const;
  GeoBounds Bounds() const;

  bool operator==(const MapCamera&) const = default;

  LatLong centre = Constants::GPS_COORDINATES_DEFAULT_POSITION;
  double zoom = Constants::DEFAULT_CAMERA_ZOOM;
  /// Degrees by which the map is turned counter-clockwise.
  double heading = 0;
  QSizeF size;
  /// How much larger than `TILE_UNITS` everything is drawn.
  double magnification = 1;
  /// Shifts the picture, in view sizes with y up, and narrows the view by its y.
  QPointF viewportOffset;
};
