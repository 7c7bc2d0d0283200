#pragma once

#include <QColor>

#include "engine/widgets/raster_widget.h"
#include "engine/widgets/sprite.h"

/// The face of a pin in one image: a raised white rim with its soft shadow, a disc in a colour or a gradient from top
/// to bottom, and an icon in the middle. Pins that look alike share the image, and it is made at the pixels with which
/// the pin is shown, so that the software renderer copies a moving pin rather than scaling it.
class PinDisc : public RasterWidget {
  Q_OBJECT
  Q_PROPERTY(QString icon READ IconName WRITE SetIcon)
  LOOK(QColor, color, Qt::white)
  LOOK(QColor, endColor, {})
  LOOK(QColor, iconColor, Qt::white)
  /// The icon's side over the item's.
  LOOK(double, iconShare, 0.5)
  /// Of the white rim, in units.
  LOOK(double, thickness, 0)
  LOOK(QColor, shadowColor, Qt::transparent)
  LOOK(double, shadowBlur, 0)
  /// How far the shadow falls below the rim.
  LOOK(double, shadowDrop, 0)
  /// The scale of the pin on the map over its true size, which the image is made for. A pin that pops in or turns is
  /// scaled on the way.
  LOOK(double, zoom, 1)

 public:
  PinDisc();

  /// An invalid `end` gives a plain colour.
  void SetGradient(const QColor& start, const QColor& end);
  void SetIcon(const Sprite& value);
  void SetIconColor(const QColor& value) { iconColorWrite(value); }
  void SetZoom(double value) { zoomWrite(value); }

 private:
  QString IconName() const { return icon.Name(); }
  Raster Render(double density) const final;
  QImage Draw(const QRectF& area, QSize pixelSize, double pixels) const;
  QString Key(double density) const;

  Sprite icon;
};
