#pragma once

#include <QByteArray>
#include <functional>

#include "base/place.h"

class Seeder;

/// The invented world that the server shows. Each member may be left empty.
struct World {
  /// Fills a new database.
  std::function<void(Seeder&)> seed;
  /// The PNG of a map tile, or nothing where there is no such tile.
  std::function<QByteArray(int zoom, int x, int y)> drawTile;
  /// The PNG of a user who has chosen no picture.
  std::function<QByteArray()> drawDefaultAvatar;
  /// Names a spot that has no wall yet.
  std::function<Place(GeoPoint)> describe;
};
