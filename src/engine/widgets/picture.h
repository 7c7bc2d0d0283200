#pragma once

#include <QColor>

#include "engine/widgets/raster_widget.h"
#include "engine/widgets/sprite.h"

/// Shows a sprite: tinted, fitted or cropped, with round corners, and a placeholder while it has none.
class Picture : public RasterWidget {
  Q_OBJECT

 public:
  enum FillMode { Fit, Crop, Stretch };
  Q_ENUM(FillMode)

 private:
  Q_PROPERTY(QString sprite READ SpriteName WRITE SetSprite NOTIFY spriteChanged)
  Q_PROPERTY(QString placeholder READ PlaceholderName WRITE SetPlaceholder)
  Q_PROPERTY(bool empty READ IsEmpty NOTIFY spriteChanged)
  /// Width over height of what is shown; 1 without an image.
  Q_PROPERTY(double aspectRatio READ AspectRatio NOTIFY spriteChanged)
  /// The colour of an icon; an image is multiplied by it.
  LOOK(QColor, color, Qt::white)
  LOOK(FillMode, fillMode, Crop)
  LOOK(double, radius, 0)
  LOOK(bool, round, false)
  /// The ground and the icon colour of the placeholder.
  LOOK(QColor, placeholderColor, Qt::transparent)
  LOOK(QColor, placeholderTint, Qt::gray)
  /// Keeps an image's full resolution, for a picture that is scaled up.
  LOOK(bool, zoomable, false)

 public:
  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(const Sprite& value) { Show(value, false); }
  /// The same for a frame of a moving picture, which is scaled quickly rather than finely.
  void SetFrame(const QImage& frame) { Show(frame, true); }
  void SetPlaceholder(const Sprite& value);
  bool IsEmpty() const { return !sprite; }
  double AspectRatio() const;

  QColor Color() const { return color; }
  /// The image with each channel multiplied by the colour's.
  static QImage Multiplied(const QImage& image, const QColor& color);
  void SetColor(const QColor& value) { colorWrite(value); }
  void SetFillMode(FillMode mode) { fillModeWrite(mode); }
  void SetRadius(double value) { radiusWrite(value); }

 Q_SIGNALS:
  void spriteChanged();

 private:
  QString SpriteName() const { return sprite.Name(); }
  QString PlaceholderName() const { return placeholder.Name(); }
  void Show(const Sprite& value, bool isFrame);
  QPainterPath CheckedOutline(const Sprite& value) const;

  Raster Render(double density) const final;
  Raster RenderImage(const QImage& image, double density) const;
  Raster RenderPlaceholder(double density) const;
  Raster Place(const QImage& image) const;
  void FillShape(QPainter& painter, const QRectF& area, const QBrush& brush) const;

  Sprite sprite;
  Sprite placeholder;
  QPainterPath outline;
  QPainterPath placeholderOutline;
  bool moving = false;
};
