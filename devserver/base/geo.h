#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

/// A position in degrees.
struct GeoPoint {
  double latitude = 0;
  double longitude = 0;

  /// Reads "latitude,longitude"; anything else is a bad request.
  static GeoPoint Parse(const QString& text);
  /// Refuses a position that is not on the globe as a bad request.
  static GeoPoint Checked(double latitude, double longitude);

  double MetresTo(GeoPoint other) const;
  QString ToText() const;
  QJsonObject ToJson() const;
};

/// An upright rectangle on the map.
struct GeoBox {
  double south = -90;
  double north = 90;
  double west = -180;
  double east = 180;

  static GeoBox Around(GeoPoint centre, double metres);
  static GeoBox Enclosing(const QList<GeoPoint>& points);
};
