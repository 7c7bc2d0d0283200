#pragma once

#include <QStringList>

#include "base/geo.h"

/// A spot on the map with its name and address.
struct Place {
  GeoPoint position;
  QString name;
  QString address;
  QString suburb;
  QString city;
  QString state;
  QString country;
  QStringList pois;
  /// The building that the spot lies in, which has one place and one address; blank off buildings.
  QString building;
};
