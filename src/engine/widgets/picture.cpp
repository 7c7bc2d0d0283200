/*
 * Turns the current sprite into the raster that the base widget shows. Setting a sprite or a
 * placeholder works out its icon outline at once and marks the look stale. `Render` later takes
 * one of three ways: the placeholder if there is no sprite, the image, or the outline filled into
 * a centred square. An image is placed by the fill mode, perhaps scaled down and tinted, and
 * painted through a brush only if its corners are round.
 */
#include "engine/widgets/picture.h"

#include <QPainter>
#include <QQmlInfo>

namespace {

constexpr double PLACEHOLDER_ICON_SHARE = 0.6;
constexpr double LARGEST_PLACEHOLDER_ICON = 168;
/// Beyond this many image pixels for one that is wanted, plain filtering shimmers.
constexpr double TOLERATED_EXCESS = 1.25;

QRectF Centered(QSizeF size, const QRectF& bounds) {
  return {bounds.center() - QPointF(size.width(), size.height()) / 2, size};
}

// The outline lies in the unit square, so the painter is moved and scaled to the target. It stays
// so afterwards, which is why the icon has to be drawn last.
void FillIcon(QPainter& painter, const QPainterPath& outline, const QRectF& square, const QColor& color) {
  painter.translate(square.topLeft());
  painter.scale(square.width(), square.height());
  painter.fillPath(outline, color);
}

}  // namespace

QImage Picture::Multiplied(const QImage& image, const QColor& color) {
  // Alpha is not premultiplied in this format, so each channel can be multiplied on its own: 200
  // by 128 gives 200 * 128 / 255 = 100.
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.scanLine(y)), result.width())) {
      pixel = qRgba(qRed(pixel) * color.red() / 255, qGreen(pixel) * color.green() / 255,
                    qBlue(pixel) * color.blue() / 255, qAlpha(pixel) * color.alpha() / 255);
    }
  }
  return result;
}

void Picture::SetPlaceholder(const Sprite& value) {
  placeholder = value;
  placeholderOutline = CheckedOutline(value);
  Restyle();
}

double Picture::AspectRatio() const {
  const QImage& image = sprite.Image();
  return image.isNull() ? 1 : static_cast<double>(image.width()) / image.height();
}

void Picture::Show(const Sprite& value, bool isFrame) {
  if (value == sprite) return;
  sprite = value;
  moving = isFrame;
  outline = CheckedOutline(value);
  Restyle();
  Q_EMIT spriteChanged();
}

QPainterPath Picture::CheckedOutline(const Sprite& value) const {
  const QPainterPath shape = value.Outline();
  if (value.IsIcon() && shape.isEmpty()) qmlWarning(this) << "There is no icon or image named " << value.Name();
  return shape;
}

Picture::Raster Picture::Render(double density) const {
  if (!sprite) return RenderPlaceholder(density);
  if (!sprite.IsIcon()) return RenderImage(sprite.Image(), density);
  const QRectF square = Centered(QSizeF(1, 1).scaled(size(), Qt::KeepAspectRatio), boundingRect());
  return Paint(square, density, [&](QPainter& painter) { FillIcon(painter, outline, square, color); });
}

Picture::Raster Picture::RenderImage(const QImage& image, double density) const {
  Raster raster = Place(image);
  // Image pixels for each one wanted: 1000 pixels over 200 units at density 2 give 1000 / 400 =
  // 2.5, so the image is first scaled to 400 pixels.
  const double excess = raster.source.width() / (raster.area.width() * density);
  if (excess > TOLERATED_EXCESS && !moving && !zoomable) {
    const QSize wanted = (image.size() / excess).expandedTo({1, 1});
    // Placed anew, because `source` counts the pixels of the image and the smaller one has fewer.
    raster = Place(image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  // Opaque white would multiply every channel by 255 / 255, so the pass is skipped.
  if (color != Qt::white) raster.image = Multiplied(raster.image, color);
  if (!round && radius <= 0) return raster;

  QBrush brush(raster.image);
  // The last step applies first: the source's corner moves to the origin, pixels become units, and
  // the result moves to the area.
  brush.setTransform(
      QTransform::fromTranslate(raster.area.x(), raster.area.y())
          .scale(raster.area.width() / raster.source.width(), raster.area.height() / raster.source.height())
          .translate(-raster.source.x(), -raster.source.y()));
  return Paint(raster.area, density, [&](QPainter& painter) { FillShape(painter, raster.area, brush); });
}

Picture::Raster Picture::RenderPlaceholder(double density) const {
  if (!placeholder.Image().isNull()) return RenderImage(placeholder.Image(), density);
  if (!placeholder && placeholderColor.alpha() == 0) return {};
  // An item of 100 by 400 gets an icon of 60 units; from 280 units on the shorter side the upper
  // limit of 168 holds.
  const double side = std::min(std::min(width(), height()) * PLACEHOLDER_ICON_SHARE, LARGEST_PLACEHOLDER_ICON);
  return Paint(boundingRect(), density, [&](QPainter& painter) {
    FillShape(painter, boundingRect(), placeholderColor);
    FillIcon(painter, placeholderOutline, Centered({side, side}, boundingRect()), placeholderTint);
  });
}

Picture::Raster Picture::Place(const QImage& image) const {
  Raster raster{image, image.rect(), boundingRect()};
  if (fillMode == Fit) raster.area = Centered(raster.source.size().scaled(size(), Qt::KeepAspectRatio), raster.area);
  // The item's shape is fitted into the image: for a square item and an image of 400 by 200 the
  // source is the middle 200 by 200, from x = 100. `Stretch` changes neither rectangle.
  if (fillMode == Crop) raster.source = Centered(size().scaled(image.size(), Qt::KeepAspectRatio), raster.source);
  return raster;
}

void Picture::FillShape(QPainter& painter, const QRectF& area, const QBrush& brush) const {
  const double fullyRound = std::min(area.width(), area.height()) / 2;
  // Half the shorter side is the largest corner that fits, so a greater radius ends up as `round`
  // does.
  const double corner = round ? fullyRound : std::min(radius, fullyRound);
  painter.setBrush(brush);
  painter.drawRoundedRect(area, corner, corner);
}

QML_TYPE(Picture)
#include "moc_picture.cpp"
