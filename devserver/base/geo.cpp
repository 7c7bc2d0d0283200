/*
 * Reads, checks, measures and writes positions in degrees. Distances and boxes treat the earth as
 * a sphere and share one length for a degree, so they agree with each other.
 */
#include "base/geo.h"

#include <QtMath>

#include "base/errors.h"

namespace {
// One degree of arc on a sphere with a radius of 6,371 km: 2π × 6,371,000 / 360.
constexpr double METRES_PER_DEGREE = 111'195;
}

GeoPoint GeoPoint::Parse(const QString& text) {
  const QStringList parts = text.split(',');
  bool hasLatitude = false;
  bool hasLongitude = false;
  const double latitude = parts.value(0).toDouble(&hasLatitude);
  const double longitude = parts.value(1).toDouble(&hasLongitude);
  if (parts.size() != 2 || !hasLatitude || !hasLongitude) throw BadRequest("Invalid position");
  return Checked(latitude, longitude);
}

GeoPoint GeoPoint::Checked(double latitude, double longitude) {
  // Comparisons with NaN are false, so this negated form refuses it, where testing for `> 90`
  // would let it through.
  if (!(std::abs(latitude) <= 90 && std::abs(longitude) <= 180)) throw BadRequest("Invalid position");
  return {latitude, longitude};
}

double GeoPoint::MetresTo(GeoPoint other) const {
  const auto haversine = [](double degrees) { return std::pow(std::sin(qDegreesToRadians(degrees) / 2), 2); };
  const double narrowing = std::cos(qDegreesToRadians(latitude)) * std::cos(qDegreesToRadians(other.latitude));
  const double angle = haversine(latitude - other.latitude) + narrowing * haversine(longitude - other.longitude);
  // Rounding can lift `angle` just above 1 for opposite points, and asin would then give NaN.
  return qRadiansToDegrees(2 * std::asin(std::sqrt(std::min(angle, 1.0)))) * METRES_PER_DEGREE;
}

QString GeoPoint::ToText() const { return QString("%1,%2").arg(latitude, 0, 'f', 7).arg(longitude, 0, 'f', 7); }

QJsonObject GeoPoint::ToJson() const { return {{"latitude", latitude}, {"longitude", longitude}, {"altitude", 0}}; }

GeoBox GeoBox::Around(GeoPoint centre, double metres) {
  const double height = metres / METRES_PER_DEGREE;
  // Meridians draw together towards the poles: 1,000 m is about 0.009 degrees high, but at
  // latitude 60 about 0.018 wide. The lower bound avoids a division by zero at a pole.
  const double width = height / std::max(std::cos(qDegreesToRadians(centre.latitude)), 1e-6);
  return {centre.latitude - height, centre.latitude + height, centre.longitude - width, centre.longitude + width};
}

GeoBox GeoBox::Enclosing(const QList<GeoPoint>& points) {
  // `points` must not be empty, as the iterators are dereferenced unchecked.
  const auto [south, north] =
      std::minmax_element(points.begin(), points.end(), [](GeoPoint a, GeoPoint b) { return a.latitude < b.latitude; });
  const auto [west, east] = std::minmax_element(points.begin(), points.end(),
                                                [](GeoPoint a, GeoPoint b) { return a.longitude < b.longitude; });
  return {south->latitude, north->latitude, west->longitude, east->longitude};
}
