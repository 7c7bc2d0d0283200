/*
 * Formats positions as text, interpolates between them and compares server points with a
 * tolerance.
 */
#include "core/data/geo.h"

#include <cmath>

#include "engine/text/format.h"

QString LatLong::ToString() const { return Format("[{0}, {1}]", latitude, longitude); }

QString LatLong::ToParameter() const { return Format("{0},{1}", latitude, longitude); }

LatLongAltitude LatLongAltitude::Lerp(const LatLongAltitude& from, const LatLongAltitude& to, double time) {
  // Each component is blended on its own: latitudes 10 and 20 give 15 at 0.5 and 25 at 1.5.
  return {std::lerp(from.GetLatitude(), to.GetLatitude(), time),
          std::lerp(from.GetLongitude(), to.GetLongitude(), time), std::lerp(from.altitude, to.altitude, time)};
}

QString LatLongAltitude::ToString() const { return Format("{0}, {1}", latLong, altitude); }

// In latitude the limit is about 11 metres.
bool AlmostEqualTo(double a, double b) { return std::abs(a - b) < 0.0001; }

Ref<GeoPointData> GeoPointData::From(const LatLongAltitude& position) {
  return MakeRef(GeoPointData{position.GetLatitude(), position.GetLongitude(), position.GetAltitude()});
}

QString GeoPointData::ToString() const {
  return Format("Latitude: {0}, Longitude: {1}, Altitude: {2}", latitude, longitude, altitude);
}

bool GeoPointData::operator==(const GeoPointData& other) const {
  // Closeness does not chain: latitude 0 matches 0.00006, and that matches 0.00012, but 0 does not
  // match 0.00012.
  return AlmostEqualTo(latitude, other.latitude) && AlmostEqualTo(longitude, other.longitude);
}

bool HasPosition(const Ref<GeoPointData>& point) { return point && point->HasData(); }

// With one point absent the second branch yields false.
bool IsSamePlace(const Ref<GeoPointData>& a, const Ref<GeoPointData>& b) { return a && b ? *a == *b : !a && !b; }
