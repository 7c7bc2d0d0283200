/*
 * Describes sea, woods and rivers as formulas that give a distance for a plan point, negative
 * inside the water or wood. Nothing is stored, so tiles drawn apart agree along their borders.
 * Near the town's centre a planned coast applies and the noise is faded out by Remoteness; farther
 * out, continents and noise take over.
 */
#include "tiles/terrain.h"

#include <algorithm>
#include <cmath>

#include "tiles/continents.h"
#include "tiles/world.h"

namespace {

constexpr double RIVER_SPACING = 36000;
constexpr double LARGEST_BAY = 320000;
constexpr double SMALLEST_BAY = 1200;
constexpr QPointF HARBOUR{820, 1080};
constexpr double HARBOUR_RADIUS = 640;

/// Rises smoothly from 0 at the town's centre to 1 at `radius`, so that chance does not disturb the planned town.
double Remoteness(QPointF point, double radius) {
  const double t = std::min(Length(point) / radius, 1.0);
  return t * t * (3 - 2 * t);
}

// Acts as a plain minimum until the two values come within `blend` of each other, then dips below
// it to round the corner. Two values of 100 with a blend of 260 give 100 - 65 = 35. The blend has
// to be above zero.
double SmoothMinimum(double a, double b, double blend) {
  const double overlap = std::max(blend - std::abs(a - b), 0.0) / blend;
  return std::min(a, b) - overlap * overlap * blend / 4;
}

double TownCoast(QPointF point) {
  const double shore = 1650 - 0.8 * point.x() - 0.45 * point.y();
  return SmoothMinimum(shore, Length(point - HARBOUR) - HARBOUR_RADIUS, 260);
}

/// Rivers run from west to east; number 0 passes south of the town's centre and through the harbour.
double RiverY(int river, double x) {
  const double phase = river * 2.4;
  // The three waves add up to 4050 units at most, far less than half of RIVER_SPACING, so the
  // courses cannot cross.
  return river * RIVER_SPACING + 640 + 150 * std::sin(x / 420 + phase) + 700 * std::sin(x / 2600 + phase) +
         3200 * std::pow(std::sin(x / 15000 + phase), 3);
}

int NearestRiver(double y) { return FloorToInt(y / RIVER_SPACING + 0.5); }

}  // namespace

double DistanceToSea(QPointF point, double detail) {
  double distance = std::lerp(TownCoast(point), 200000 * Inlandness(point), Remoteness(point, LARGEST_BAY));
  int salt = 0;
  // Goes from large bays to small, so a coarser `detail` only stops sooner and the bays that
  // remain keep their salt and shape. Without a limit, sizes run from 320000 down to 1250.
  for (double size = LARGEST_BAY; size >= std::max(detail, SMALLEST_BAY); size /= 2) {
    distance += 0.24 * size * Noise(point, size, ++salt) * std::pow(Remoteness(point, 3 * size), 1.5);
  }
  return distance;
}

double DistanceToWoods(QPointF point) {
  const double growth = Noise(point, 7000, 21) + 0.4 * Noise(point, 2300, 22) + 0.12 * Noise(point, 700, 23);
  // At the town's centre the growth counts for nothing and the result is 1860, so no wood can
  // stand there.
  return 3000 * (0.62 - growth * Remoteness(point, 7000));
}

double DistanceToRiver(QPointF point) {
  const int river = NearestRiver(point.y());
  const double y = RiverY(river, point.x());
  const double slope = RiverY(river, point.x() + 1) - y;
  // Dividing by the slope's length turns the north-south gap into one measured across the river: a
  // gap of 100 at slope 0.75 becomes 80, which is 15 from the bank.
  return std::abs(point.y() - y) / std::sqrt(1 + slope * slope) - RIVER_WIDTH / 2;
}

QList<QPolygonF> RiversNear(const QRectF& area, double step) {
  QList<QPolygonF> courses;
  for (int river = NearestRiver(area.top()); river <= NearestRiver(area.bottom()); ++river) {
    QPolygonF& course = courses.emplace_back();
    // Points sit on multiples of `step` rather than at the area's edge, so neighbouring tiles draw
    // the same course.
    for (int i = FloorToInt(area.left() / step); i <= FloorToInt(area.right() / step) + 1; ++i) {
      course << QPointF(i * step, RiverY(river, i * step));
    }
  }
  return courses;
}

bool IsOpenLand(QPointF point, double room) {
  return DistanceToRiver(point) > room && DistanceToWoods(point) > room && DistanceToSea(point) > room;
}
