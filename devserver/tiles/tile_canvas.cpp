/*
 * Paints one tile, turning plan units into pixels by subtracting `corner` and multiplying by
 * `scale`, both set in the constructor. The painter stays open on the image from then until
 * Finish, and its pen and brush carry over between calls, so the drawing methods set what they
 * need. Later shapes cover earlier ones. FillBelow has no given outline: it samples a field on a
 * grid of pixels and traces where the field crosses a level.
 */
#include "tiles/tile_canvas.h"

#include <QPainterPath>
#include <array>
#include <cmath>
#include <vector>

#include "tiles/world.h"

namespace {

constexpr int CELL = 8;
// One more than the 64 cells in a row, since samples sit on the cells' corners.
constexpr int SAMPLES = TILE_SIZE / CELL + 1;

/// Adds the part of one cell in which the field, known at its corners, is negative.
void AddNegativePart(QPainterPath& path, QPointF origin, const std::array<double, 4>& values) {
  constexpr std::array<QPointF, 4> CORNERS{{{0, 0}, {CELL, 0}, {CELL, CELL}, {0, CELL}}};
  QPolygonF part;
  for (size_t i = 0; i < 4; ++i) {
    const size_t next = (i + 1) % 4;
    if (values[i] < 0) part << origin + CORNERS[i];
    if ((values[i] < 0) != (values[next] < 0)) {
      // Places the border by linear interpolation: corners of -1 and 3 put it a quarter of the way
      // along, 2 pixels from the first. The signs differ here, so the divisor cannot be zero.
      part << origin + CORNERS[i] + (CORNERS[next] - CORNERS[i]) * values[i] / (values[i] - values[next]);
    }
  }
  path.addPolygon(part);
  path.closeSubpath();
}

QPainterPath RegionBelow(const std::vector<double>& samples, double level) {
  QPainterPath region;
  region.setFillRule(Qt::WindingFill);
  for (int y = 0; y + 1 < SAMPLES; ++y) {
    for (int x = 0; x + 1 < SAMPLES; ++x) {
      const double* top = &samples[y * SAMPLES + x];
      // Goes round the cell in the same order as CORNERS; the two have to match. Subtracting the
      // level makes "below the level" mean "negative".
      const std::array values{top[0] - level, top[1] - level, top[SAMPLES + 1] - level, top[SAMPLES] - level};
      if (std::ranges::min(values) < 0) AddNegativePart(region, QPointF(x, y) * CELL, values);
    }
  }
  return region;
}

}  // namespace

// The scale doubles with each zoom level and is 1 at PLAN_ZOOM. `corner` is computed from `scale`,
// so the members have to stay declared in that order; `painter` comes after `image` so that it is
// destroyed first.
TileCanvas::TileCanvas(int zoom, int x, int y, QRgb ground)
    : zoom(zoom),
      scale(std::exp2(zoom - PLAN_ZOOM)),
      corner(WorldCorner() + QPointF(x, y) * TILE_SIZE / scale),
      image(TILE_SIZE, TILE_SIZE, QImage::Format_RGB32) {
  image.fill(QColor(ground));
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing);
}

QRectF TileCanvas::Area(double margin) const {
  return {corner - QPointF(margin, margin) / scale, QSizeF(1, 1) * (TILE_SIZE + 2 * margin) / scale};
}

void TileCanvas::Fill(const QPolygonF& shape, QRgb colour, QRgb edge, double edgeWidth) {
  painter.setBrush(QColor(colour));
  painter.setPen(QPen(QColor(edge), edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolygon(ToPixels(shape));
}

void TileCanvas::Stroke(const QPolygonF& line, QRgb colour, double width, Qt::PenCapStyle cap) {
  painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, cap, Qt::RoundJoin));
  painter.drawPolyline(ToPixels(line));
}

void TileCanvas::Disc(QPointF centre, double radius, QRgb colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(colour));
  painter.drawEllipse((centre - corner) * scale, radius, radius);
}

void TileCanvas::FillBelow(const std::function<double(QPointF)>& field, std::initializer_list<Band> bands) {
  std::vector<double> samples;
  // The field is measured once for all bands. The outermost samples lie on the tile's border,
  // where the next tile measures the same points, so outlines meet.
  for (int y = 0; y < SAMPLES; ++y) {
    for (int x = 0; x < SAMPLES; ++x) samples.push_back(field(corner + QPointF(x, y) * CELL / scale));
  }
  for (const Band& band : bands) painter.fillPath(RegionBelow(samples, band.level), QColor(band.colour));
}

void TileCanvas::Write(const QString& text, QPointF centre, const TextStyle& style, double degrees) {
  // A generous guess at half the text's length: 10 letters of size 12 reach 60 pixels. A name near
  // a border is thus drawn by both tiles, each showing its part.
  const double reach = 0.5 * text.size() * (style.size * 0.8 + style.spacing) + style.size;
  if (!Area(reach).contains(centre)) return;
  QFont font("Inter", -1, style.weight, style.isItalic);
  font.setPixelSize(style.size);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing);
  QPainterPath letters;
  letters.addText(0, 0, font, text);
  // Centres the letters on the origin, so that the rotation below turns them about their middle.
  letters.translate(-letters.boundingRect().center().x(), 0.36 * style.size);

  painter.save();
  painter.translate((centre - corner) * scale);
  painter.rotate(degrees);
  painter.strokePath(letters, QPen(QColor(255, 255, 255, 190), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(letters, QColor(style.colour));
  painter.restore();
}

// Ends the painting, so it has to be the last call on a canvas.
QImage TileCanvas::Finish() {
  painter.end();
  return image;
}

QPolygonF TileCanvas::ToPixels(QPolygonF shape) const {
  for (QPointF& point : shape) point = (point - corner) * scale;
  return shape;
}
