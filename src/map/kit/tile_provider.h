#pragma once

#include <QString>
#include <compare>

/// One square of the world at a whole zoom.
struct TileKey {
  /// The tile that holds this one, `levels` zooms further out.
  TileKey Ancestor(int levels) const { return {zoom - levels, x >> levels, y >> levels}; }
  auto operator<=>(const TileKey&) const = default;

  int zoom = 0;
  int x = 0;
  int y = 0;
};

/// Where tiles come from.
struct TileProvider {
  static constexpr auto CUSTOM = "custom.custom";

  QString UrlOf(TileKey key) const;
  /// The closest zoom for which there are tiles.
  int MaxZoom() const;
  /// The credit that the provider asks to have on the map; may be empty.
  QString Attribution() const;
  bool HasSameTiles(const TileProvider& other) const { return Pattern() == other.Pattern(); }

  /// `CUSTOM`, or a key of the "tileProviders" setting.
  QString mapType = CUSTOM;
  /// With {zoom} or {z}, {x} and {y} to fill in. Without one the app's own server is asked.
  QString customProviderURL;
  /// The most pixels that a tile is decoded to.
  int width = 1024;
  int height = 1024;

 private:
  QString Pattern() const;
  bool IsOpenStreetMap() const { return Pattern().contains("openstreetmap"); }
};
