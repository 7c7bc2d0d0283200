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

  Raster Render(double density) const override;
};
