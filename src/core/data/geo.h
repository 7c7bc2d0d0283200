#pragma once

#include <QString>

#include "engine/base/ref.h"
#include "engine/json/record.h"

/// A position in degrees.
class LatLong {
 public:
  constexpr LatLong() = default;
  constexpr LatLong(double latitude, double longitude) : latitude(latitude), longitude(longitude) {}
  static constexpr LatLong FromDegrees(double latitude, double longitude) { return {latitude, longitude}; }

  constexpr double GetLatitude() const { return latitude; }
  constexpr double GetLongitude() const { return longitude; }
  void SetLatitude(double degrees) { latitude = degrees; }
  void SetLongitude(double degrees) { longitude = degrees; }

  bool operator==(const LatLong&) const = default;
  QString ToString() const;
  /// "latitude,longitude", as requests take a point or a corner.
  QString ToParameter() const;

 private:
  double latitude = 0;
  double longitude = 0;
};

namespace Constants {

/// In metres.
inline constexpr double EARTH_RADIUS = 6'371'000;
/// Where the map looks before it knows the user's position.
inline constexpr LatLong GPS_COORDINATES_DEFAULT_POSITION(40.748596F, -73.98564F);

}  // namespace Constants

/// A position with a height in metres; the map keeps its zoom level there.
class LatLongAltitude {
 public:
  constexpr LatLongAltitude() = default;
  constexpr LatLongAltitude(LatLong latLong, double altitude = 0) : latLong(latLong), altitude(altitude) {}
  constexpr LatLongAltitude(double latitude, double longitude, double altitude)
      : latLong(latitude, longitude), altitude(altitude) {}
  static constexpr LatLongAltitude FromDegrees(double latitude, double longitude, double altitude) {
    return {latitude, longitude, altitude};
  }
  /// A `time` outside 0 to 1 extrapolates.
  static LatLongAltitude Lerp(const LatLongAltitude& from, const LatLongAltitude& to, double time);

  constexpr LatLong GetLatLong() const { return latLong; }
  constexpr double GetLatitude() const { return latLong.GetLatitude(); }
  constexpr double GetLongitude() const { return latLong.GetLongitude(); }
  constexpr double GetAltitude() const { return altitude; }
  void SetLatitude(double degrees) { latLong.SetLatitude(degrees); }
  void SetLongitude(double degrees) { latLong.SetLongitude(degrees); }
  void SetAltitude(double metres) { altitude = metres; }

  bool operator==(const LatLongAltitude&) const = default;
  QString ToString() const;

 private:
  LatLong latLong;
  double altitude = 0;
};

/// Whether two coordinates differ by less than 0.0001.
bool AlmostEqualTo(double a, double b);

/// A position as it comes from and goes to the server.
struct GeoPointData {
  static Ref<GeoPointData> From(const LatLongAltitude& position);

  /// A point with a coordinate of exactly 0 stands for no position.
  bool HasData() const { return latitude != 0 && longitude != 0; }
  LatLong ToLatLong() const { return {latitude, longitude}; }
  LatLongAltitude ToLatLongAltitude() const { return {latitude, longitude, altitude}; }
  QString ToString() const;
  /// Almost the same latitude and longitude, at any altitude.
  bool operator==(const GeoPointData& other) const;

  double latitude = 0;
  double longitude = 0;
  double altitude = 0;

  RECORD(GeoPointData, latitude, longitude, altitude)
};

/// Present, and with `HasData`.
bool HasPosition(const Ref<GeoPointData>& point);
/// Compares what two references hold, where `==` compares their identity. Two absent points are the same.
bool IsSamePlace(const Ref<GeoPointData>& a, const Ref<GeoPointData>& b);
