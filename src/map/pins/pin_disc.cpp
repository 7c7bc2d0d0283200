/*
 * Draws a pin's face into an image that similar pins share. Render works out the area with its
 * shadow and the size in pixels, looks the image up under Key, and calls Draw only when there is
 * none. The images are shared across the app, so Key must name every value that Draw depends on,
 * or pins would show each other's faces.
 */
#include "map/pins/pin_disc.h"

#include <QPainter>
#include <QQmlInfo>

#include "engine/scene/container.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/soft_shadow.h"

namespace {

/// Enough for every look and size of pin that one map shows at a time.
constexpr qsizetype MOST_IMAGES = 96;

struct PinDiscImages {
  QHash<QString, QImage> images;
};

// An invalid colour has the rgba of opaque black, so it needs a mark of its own.
QString Colour(const QColor& colour) { return colour.isValid() ? QString::number(colour.rgba(), 16) : "-"; }

QRectF Centered(double side, const QRectF& bounds) {
  return {bounds.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

}  // namespace

void PinDisc::SetGradient(const QColor& start, const QColor& end) {
  colorWrite(start);
  endColorWrite(end);
}

void PinDisc::SetIcon(const Sprite& value) {
  if (value == icon) return;
  icon = value;
  if (icon.IsIcon() && icon.Outline().isEmpty()) qmlWarning(this) << "There is no icon or image named " << icon.Name();
  Restyle();
}

PinDisc::PinDisc() { CopyPixels(); }

PinDisc::Raster PinDisc::Render(double density) const {
  const double pixels = density * zoom;
  if (pixels <= 0) return {};
  QRectF area = boundingRect();
  if (shadowColor.alpha() > 0 && shadowBlur > 0) {
    // A disc of 40 by 40 with blur 6 and drop 3 gets an area from (-6, -3) to (46, 49).
    area |= (boundingRect() + QMarginsF(shadowBlur, shadowBlur, shadowBlur, shadowBlur)).translated(0, shadowDrop);
  }
  const QSize size(qCeil(area.width() * pixels), qCeil(area.height() * pixels));
  // Widens the area to whole pixels, so that the image isn't stretched: 20.3 units at 2 pixels
  // each make 40.6, rounded up to 41, and the area becomes 20.5 wide.
  area.setSize(QSizeF(size) / pixels);

  auto& images = AppWide<PinDiscImages>().images;
  const QString key = Key(pixels);
  QImage image = images.value(key);
  if (image.isNull()) {
    // Images already handed out outlive this, as QImage counts the references to its pixels.
    if (images.size() >= MOST_IMAGES) images.clear();
    image = Draw(area, size, pixels);
    images.insert(key, image);
  }
  return {image, image.rect(), area};
}

QImage PinDisc::Draw(const QRectF& area, QSize pixelSize, double pixels) const {
  QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
  painter.scale(pixels, pixels);
  // From here on the painter takes the item's units; the area's corner, negative where the shadow
  // sticks out, lands on pixel (0, 0).
  painter.translate(-area.topLeft());

  if (shadowColor.alpha() > 0 && shadowBlur > 0) {
    const QImage shade = SoftShadow::Shade(size(), width() / 2, shadowBlur, shadowColor);
    const QRectF shadowArea = boundingRect() + QMarginsF(shadowBlur, shadowBlur, shadowBlur, shadowBlur);
    painter.drawImage(shadowArea.translated(0, shadowDrop), shade);
  }
  painter.setBrush(Qt::white);
  painter.drawEllipse(boundingRect());

  const QRectF disc = boundingRect() - QMarginsF(thickness, thickness, thickness, thickness);
  if (endColor.isValid()) {
    QLinearGradient gradient(disc.topLeft(), disc.bottomLeft());
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, endColor);
    painter.setBrush(gradient);
  } else {
    painter.setBrush(color);
  }
  painter.drawEllipse(disc);

  const QRectF square = Centered(std::min(width(), height()) * iconShare, boundingRect());
  if (icon.IsIcon()) {
    painter.translate(square.topLeft());
    // The outline's coordinates run over a unit square, so 0.5 falls on the middle of the icon.
    painter.scale(square.width(), square.height());
    painter.fillPath(icon.Outline(), iconColor);
  } else if (!icon.Image().isNull()) {
    const QImage& picture = icon.Image();
    // A picture of 64 by 32 in a square of 20 becomes 20 by 10, centred.
    const QSizeF fitted = QSizeF(picture.size()).scaled(square.size(), Qt::KeepAspectRatio);
    const QRectF place(square.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
    // Multiplying by white changes nothing, so the copy is spared.
    painter.drawImage(place, iconColor == Qt::white ? picture : Picture::Multiplied(picture, iconColor));
  }
  return image;
}

// The spaces keep neighbouring numbers apart: 1 and 12 would otherwise read like 11 and 2. The
// image's cache key tells pictures of the same name apart.
QString PinDisc::Key(double pixels) const {
  return QStringList{QString::number(width()),
                     QString::number(height()),
                     Colour(color),
                     Colour(endColor),
                     Colour(iconColor),
                     QString::number(iconShare),
                     QString::number(thickness),
                     Colour(shadowColor),
                     QString::number(shadowBlur),
                     QString::number(shadowDrop),
                     QString::number(pixels, 'g', 12),
                     icon.Name(),
                     QString::number(icon.Image().cacheKey())}
      .join(' ');
}

QML_TYPE(PinDisc)
#include "moc_pin_disc.cpp"
