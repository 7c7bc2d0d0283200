#include "engine/widgets/soft_shadow.h"

namespace {

/// A blur has no detail, so a few pixels across it are enough.
constexpr double PIXELS_PER_BLUR = 5;

/// From the edge of a rounded rectangle around the origin; negative inside.
double Distance(QPointF point, QSizeF half, double corner) {
  const double x = std::abs(point.x()) - half.width() + corner;
  const double y = std::abs(point.y()) - half.height() + corner;
  return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - corner;
}

}  // namespace

QImage SoftShadow::Shade(QSizeF size, double radius, double blur, const QColor& color) {
  const QSizeF area = size + QSizeF(2 * blur, 2 * blur);
  QImage image((area * PIXELS_PER_BLUR / blur).toSize(), QImage::Format_ARGB32);
  const QSizeF half = size / 2;
  const double corner = std::min({radius, half.width(), half.height()});
  const QRgb shade = color.rgba();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QPointF point(((x + 0.5) / image.width() - 0.5) * area.width(),
                          ((y + 0.5) / image.height() - 0.5) * area.height());
      const double cover = std::clamp(0.5 - Distance(point, half, corner) / (2 * blur), 0.0, 1.0);
      line[x] = (shade & RGB_MASK) | static_cast<QRgb>(qAlpha(shade) * cover * cover * (3 - 2 * cover)) << 24;
    }
  }
  return image;
}

SoftShadow::Raster SoftShadow::Render(double) const {
  if (blur <= 0) return {};
  const QImage image = Shade(size(), radius, blur, color);
  const QRectF area = boundingRect() + (QMarginsF() + blur);
  return {image, image.rect(), area.translated(0, drop)};
}

QML_TYPE(SoftShadow)
#include "moc_soft_shadow.cpp"
