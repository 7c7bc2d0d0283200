/*
 * Tells land from sea for the whole world by means of a small picture. The outlines are projected
 * with `ToPlan` and painted white on black the first time a value is asked for, and the picture is
 * kept for later calls. Each lookup blends the four pixels around the point, so the value changes
 * gradually across a coast instead of jumping.
 */
#include "tiles/continents.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tiles/world.h"

namespace {

constexpr int SKETCH_SIZE = 256;

/// Longitudes and latitudes in turn.
using Outline = std::vector<double>;

// clang-format off
std::vector<Outline> Outlines() {
  // Each inner list is one polygon, whose last point is joined to its first when drawn. The last
  // outline runs from -185 to 185 degrees, past both edges of the map, so that no gap opens where
  // they meet.
  return {
      // The Americas
      {-167, 66, -157, 71, -128, 70, -95, 68, -84, 69, -94, 60, -81, 52, -77, 62, -65, 60, -54, 51, -66, 49, -61, 45,
       -70, 43, -74.5, 40.7, -76, 35, -81, 31, -79.5, 25, -84, 30, -96, 29, -97, 21, -93, 18, -87, 21, -83, 14, -79, 9,
       -72, 12, -62, 10, -51, 4, -48, -1, -35, -6, -41, -23, -48, -26, -57, -37, -65, -42, -68, -55, -75, -51, -70, -19,
       -77, -13, -81, -5, -78, 6, -86, 10, -93, 15, -105, 19, -117, 32, -124, 39, -124, 49, -138, 59, -150, 60, -162, 56},
      {-73, 78, -60, 82, -25, 83, -19, 75, -24, 69, -40, 65, -44, 60, -53, 66, -57, 75},
      {-120, 74, -85, 81, -68, 81, -78, 74, -62, 66, -68, 62, -82, 71, -112, 70},
      {-85, 23, -78, 23, -68, 19, -74, 18},
      // Eurasia
      {-10, 37, -9, 43.5, -1, 44, -5, 48.5, 4, 52.5, 8, 54, 9, 57.5, 13, 54.5, 21, 55, 24, 59.5, 30, 60, 22, 60.5, 24, 66,
       17, 62, 19, 59.5, 13, 55.5, 11, 59, 5, 58.5, 5, 62, 17, 69, 28, 71, 42, 67, 68, 69, 80, 73, 104, 77, 115, 73,
       140, 72, 179, 69, 179, 63, 164, 60, 157, 51, 156, 61, 142, 59, 140, 49, 129, 40, 129.5, 35, 126, 35, 124, 40,
       118, 39, 122, 31, 118, 23, 107, 20, 109, 12, 105, 9, 100, 13, 104.5, 1, 98, 8, 97, 16, 91, 22, 81, 16, 78, 8,
       72, 19, 66, 25, 57, 26, 50, 30, 50, 25, 56, 26, 60, 22, 54, 17, 44, 13, 35, 28, 33, 31, 36, 37, 27, 37, 26, 40,
       23, 36.5, 19, 42, 13, 45.5, 18.5, 40, 16, 38, 9, 44, 3, 42, -2, 36.5},
      {-6, 50, 1.5, 51, 1.5, 53, -3, 58.7, -6.5, 58, -3.5, 54},
      {-10.5, 51.5, -6, 52, -5.7, 55, -10, 54.5},
      {-24, 64, -18, 63.4, -13.5, 65, -22, 66.5},
      {130, 31, 141, 35, 145, 44, 141, 45.5, 138, 38, 130, 34},
      {95, 5.5, 104, -1, 107, -5.5, 115, -7.5, 114, -9, 104, -6.5},
      {109, 1, 117, 7, 119, 1, 116, -4, 110, -3},
      {120, 18.5, 123, 18, 126.5, 7, 122, 7},
      {131, -1, 143, -3, 150, -10, 139, -8},
      // Africa
      {-6, 36, 10, 37.5, 11, 33.5, 19, 30.5, 21, 33, 33, 31.5, 43, 11.5, 51, 12, 47, 4, 39, -5, 41, -15, 35, -22, 28, -34,
       18, -35, 12, -18, 13, -10, 9, -1, 9, 4, 3, 6, -8, 4, -17.5, 14, -16, 23},
      {44, -17, 49.5, -12, 50, -16, 47, -25, 43.5, -24},
      // Oceania and Antarctica
      {114, -22, 130, -12, 137, -12, 140, -17.5, 142.5, -11, 153.5, -26, 150, -38, 143, -39, 132, -31.5, 115, -35},
      {173, -35, 178.5, -38, 170, -46.5, 166.5, -46, 173, -40},
      {-185, -78, -140, -75, -75, -72, -59, -64, -58, -76, -30, -77, -10, -71, 55, -66, 75, -69, 135, -66, 170, -71,
       185, -78, 185, -86, -185, -86}};
}
// clang-format on

QPointF ToSketch(QPointF point) { return (point - WorldCorner()) / WORLD_SIZE * SKETCH_SIZE; }

QImage DrawSketch() {
  QImage sketch(SKETCH_SIZE, SKETCH_SIZE, QImage::Format_RGB32);
  sketch.fill(Qt::black);
  QPainter painter(&sketch);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  painter.setPen(QPen(Qt::white, 0.6));  // A generous coast keeps most real ports on land.
  for (const Outline& outline : Outlines()) {
    QPolygonF polygon;
    // `ToPlan` takes the latitude first, so each pair is swapped here.
    for (size_t i = 0; i + 1 < outline.size(); i += 2) polygon << ToSketch(ToPlan({outline[i + 1], outline[i]}));
    painter.drawPolygon(polygon);
  }
  return sketch;
}

}  // namespace

double Inlandness(QPointF point) {
  // A local static is initialised once, even if several threads make the first call together.
  static const QImage sketch = DrawSketch();
  // Columns wrap around, because the map's west and east edges are the same meridian, while rows
  // stop at the edge: column 256 reads column 0, but row 256 reads row 255.
  const auto at = [](int x, int y) {
    // The picture is grey throughout, so red stands for all channels: 0 becomes -1, 255 becomes 1,
    // and the half-covered pixels of a smoothed coast fall near 0.
    return qRed(sketch.pixel(Modulo(x, SKETCH_SIZE), std::clamp(y, 0, SKETCH_SIZE - 1))) / 127.5 - 1;
  };
  // Pixel centres lie at halves. After the shift, a point in the middle of pixel 10 gives exactly
  // 10 and takes nothing from pixel 11.
  const QPointF spot = ToSketch(point) - QPointF(0.5, 0.5);
  // Rounding down matters left of the first centre: -0.25 gives column -1 and a share of 0.75,
  // which blends the last column with the first.
  const int x = FloorToInt(spot.x());
  const int y = FloorToInt(spot.y());
  const double across = spot.x() - x;
  return std::lerp(std::lerp(at(x, y), at(x + 1, y), across), std::lerp(at(x, y + 1), at(x + 1, y + 1), across),
                   spot.y() - y);
}
