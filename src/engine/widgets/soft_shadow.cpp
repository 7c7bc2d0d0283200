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

/// The shadow of a rounded rectangle of `half` its size around the origin, where the centre of the pixel at (x, y) lies
/// at (x + offset) * step units from it.
QImage Shadow(QSize pixels, QPointF offset, QPointF step, QSizeF half, double corner, double blur, QColor color) {
  QImage image(pixels, QImage::Format_ARGB32);
  const QRgb shade = color.rgba();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QPointF point((x + offset.x()) * step.x(), (y + offset.y()) * step.y());
      const double cover = std::clamp(0.5 - Distance(point, half, corner) / (2 * blur), 0.0, 1.0);
      line[x] = (shade & RGB_MASK) | static_cast<QRgb>(qAlpha(shade) * cover * cover * (3 - 2 * cover)) << 24;
    }
  }
  return image;
}

}  // namespace

SoftShadow::SoftShadow() { CopyPixels(); }

QImage SoftShadow::Shade(QSizeF size, double radius, double blur, const QColor& color) {
  const QSizeF area = size + QSizeF(2 * blur, 2 * blur);
  const QSize pixels = (area * PIXELS_PER_BLUR / blur).toSize();
  const QPointF step(area.width() / pixels.width(), area.height() / pixels.height());
  const QPointF offset(0.5 - pixels.width() / 2.0, 0.5 - pixels.height() / 2.0);
  const double corner = std::min({radius, size.width() / 2, size.height() / 2});
  return Shadow(pixels, offset, step, size / 2, corner, blur, color);
}

SoftShadow::Raster SoftShadow::Render(double density) const {
  if (blur <= 0) return {};
  const QRectF shaded = boundingRect().translated(0, drop);
  if (Copies()) return Stretched(shaded, density);
  const QImage image = Shade(size(), radius, blur, color);
  return {image, image.rect(), shaded + (QMarginsF() + blur), {}};
}

// At the screen's pixels a whole shadow would cost as much memory as a picture of its size; made of its corners and
// a pixel of each edge between them, it costs that of a shadow of its corners only. The picture reaches inwards as far
// as the corner or the blur does, beyond which the shadow is alike along each edge, and its middle pixel is the
// straight part of each edge, a pixel long, around the rectangle's centre.
SoftShadow::Raster SoftShadow::Stretched(const QRectF& shaded, double density) const {
  const double corner = std::min({radius, width() / 2, height() / 2});
  const double reach = std::min({std::max(corner, blur), width() / 2, height() / 2});
  const int kept = qCeil((blur + reach) * density);
  const double units = kept / density;
  const Corners wanted{corner, reach, blur, density, color};
  if (!(made.look == wanted)) {
    made = {wanted, Shadow({2 * kept + 1, 2 * kept + 1}, {-1.0 * kept, -1.0 * kept}, {1 / density, 1 / density},
                           QSizeF(reach, reach) + QSizeF(0.5, 0.5) / density, corner, blur, color)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied)};
  }
  const QRectF area = shaded + (QMarginsF() + (units - reach));
  return {made.image, made.image.rect(), area,
          Stretch{QMargins(kept, kept, kept, kept), QMarginsF(units, units, units, units)}};
}

QML_TYPE(SoftShadow)
#include "moc_soft_shadow.cpp"
