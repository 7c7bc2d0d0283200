#pragma once

#include <QColor>

#include "engine/widgets/raster_widget.h"

/// The shadow of a rounded rectangle, which fades out over `blur` units on either side of the item's edge.
class SoftShadow : public RasterWidget {
  Q_OBJECT
  LOOK(QColor, color, Qt::black)
  LOOK(double, radius, 0)
  LOOK(double, blur, 24)
  /// How far the shadow falls below the item.
  LOOK(double, drop, 0)

 public:
  SoftShadow();

  /// The shadow of a rounded rectangle of `size`, over it and `blur` units around it; a blur has no detail, so the
  /// image has few pixels and is meant to be stretched with a filter.
  static QImage Shade(QSizeF size, double radius, double blur, const QColor& color);

 private:
  Raster Render(double density) const override;
  /// At `density` pixels a unit, to be copied to the screen.
  Raster Stretched(const QRectF& shaded, double density) const;

  /// The picture last made to be copied, which a change of size alone leaves as it is unless the corners change.
  struct Corners {
    double corner, reach, blur, density;
    QColor color;
    bool operator==(const Corners&) const = default;
  };
  mutable struct {
    Corners look{};
    QImage image;
  } made;
};
