/*
 * Wraps a `QPainter` in coordinates that do not depend on the pixel size, and supplies repeatable
 * chances and colour helpers. The constructor opens the painter on the image, the drawing methods
 * work in whatever transform `At` has set, and `Finish` closes the painter and hands out the
 * result. Fills use the brush and no pen, while lines bring their own pen, so neither kind
 * disturbs the other.
 */
#include "art/sketch.h"

#include <QPainterPath>
#include <cmath>

namespace {

double ShorterSide(QSize size) { return std::min(size.width(), size.height()); }

QPen RoundPen(const QColor& colour, double thickness) { return {colour, thickness, Qt::SolidLine, Qt::RoundCap}; }

}  // namespace

// For 480 by 800 pixels the sketch is 100 wide and about 166.7 high, and the painter scales by
// 4.8.
Sketch::Sketch(QSize pixels, quint32 seed, QImage::Format format)
    : width(100 * pixels.width() / ShorterSide(pixels)),
      height(100 * pixels.height() / ShorterSide(pixels)),
      image(pixels, format),
      chance(seed) {
  // A new `QImage` has uninitialised pixels.
  image.fill(Qt::transparent);
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.scale(ShorterSide(pixels) / 100, ShorterSide(pixels) / 100);
}

// `high` itself is excluded, so `Between(0, 6)` cut to an int gives 0 to 5. Every call uses up one
// number of the sequence.
double Sketch::Between(double low, double high) { return std::lerp(low, high, chance.generateDouble()); }

// The list must not be empty.
QColor Sketch::OneOf(std::initializer_list<QRgb> colours) {
  return colours.begin()[chance.bounded(static_cast<int>(colours.size()))];
}

// Reaches 1 beyond each edge, so that no softened border shows.
void Sketch::Backdrop(const QBrush& brush) { Box({-1, -1, width + 2, height + 2}, brush); }

void Sketch::Box(const QRectF& box, const QBrush& brush, double radius) {
  painter.setBrush(brush);
  painter.drawRoundedRect(box, radius, radius);
}

void Sketch::Disc(QPointF centre, double radius, const QBrush& brush) { Oval(centre, radius, radius, brush); }

void Sketch::Oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush) {
  painter.setBrush(brush);
  painter.drawEllipse(centre, radiusX, radiusY);
}

// Stroking a path leaves the inside empty, whatever brush was set last.
void Sketch::Ring(QPointF centre, double radius, const QColor& colour, double thickness) {
  QPainterPath ring;
  ring.addEllipse(centre, radius, radius);
  painter.strokePath(ring, RoundPen(colour, thickness));
}

void Sketch::Shape(const QPolygonF& corners, const QBrush& brush) {
  painter.setBrush(brush);
  painter.drawPolygon(corners);
}

void Sketch::Line(QPointF from, QPointF to, const QColor& colour, double thickness) {
  QPainterPath line(from);
  line.lineTo(to);
  painter.strokePath(line, RoundPen(colour, thickness));
}

void Sketch::Curve(QPointF from, QPointF control, QPointF to, const QColor& colour, double thickness) {
  QPainterPath curve(from);
  curve.quadTo(control, to);
  painter.strokePath(curve, RoundPen(colour, thickness));
}

void Sketch::Glow(QPointF centre, double radius, const QColor& colour) {
  QRadialGradient glow(centre, radius);
  // The middle stop scales the colour's own opacity: a glow of 0.8 is down to 0.28 at 45% of the
  // radius.
  glow.setStops({{0, colour}, {0.45, Sheer(colour, 0.35 * colour.alphaF())}, {1, Sheer(colour, 0)}});
  Disc(centre, radius, glow);
}

void Sketch::ClipTo(const QPolygonF& shape) {
  QPainterPath path;
  path.addPolygon(shape);
  // Intersecting can only narrow a clip that is already in force.
  painter.setClipPath(path, Qt::IntersectClip);
}

// Must come last, as the ended painter draws nothing more.
QImage Sketch::Finish() {
  painter.end();
  return image;
}

// Needs at least two colours, since positions are divided by their number less one: three land at
// 0, 0.5 and 1.
QLinearGradient Fade(double top, double bottom, std::initializer_list<QColor> colours) {
  QLinearGradient fade(0, top, 0, bottom);
  double index = 0;
  for (const QColor& colour : colours) fade.setColorAt(index++ / static_cast<double>(colours.size() - 1), colour);
  return fade;
}

// A share of 0 gives `from` and 1 gives `to`. Channels are cut to whole numbers, and the result is
// opaque even if the inputs were not.
QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](int a, int b) { return static_cast<int>(std::lerp(a, b, share)); };
  return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

// Replaces the opacity instead of multiplying it.
QColor Sheer(QColor colour, double opacity) {
  colour.setAlphaF(static_cast<float>(opacity));
  return colour;
}

// Because y grows downwards, a quarter turn points straight down.
QPointF Polar(double radius, double turns) {
  return radius * QPointF(std::cos(2 * M_PI * turns), std::sin(2 * M_PI * turns));
}
