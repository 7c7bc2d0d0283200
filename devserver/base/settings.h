#pragma once

#include <QString>

/// What the command line decides.
struct Settings {
  quint16 port = 8470;
  QString dataDir;
  /// Names OpenStreetMap as the map's source in place of our own tiles.
  bool osmTiles = false;
  /// Hashes new passwords with the lowest limits, so that tests sign in quickly.
  bool cheapHashes = false;
  bool logRequests = false;
  QString clientId = "tirvo-app";
  QString clientSecret = "tirvo-development";
  QString samplePassword = "tirvo-sample";
  QString officialWallId = "7e1f0a11-0000-4000-8000-000000000001";
};
