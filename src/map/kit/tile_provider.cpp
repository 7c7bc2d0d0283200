/*
 * Builds tile addresses from a pattern, which is looked up anew on each call, so changed settings
 * take effect at the next one.
 */
#include "map/kit/tile_provider.h"

#include "engine/scene/container.h"
#include "engine/text/format.h"
#include "platform/settings.h"

QString TileProvider::Pattern() const {
  const Inject<Settings> settings;
  const QString pattern = mapType == CUSTOM ? customProviderURL : settings->tileProviders.value(mapType);
  // A map type without a pattern in the settings ends up here too, and gets the server's own
  // tiles.
  return IsBlank(pattern) ? settings->serverUrl + "/tiles/{z}/{x}/{y}.png" : pattern;
}

QString TileProvider::UrlOf(TileKey key) const {
  return Pattern()
      .replace("{zoom}", "{z}")
      .replace("{z}", ToText(key.zoom))
      .replace("{x}", ToText(key.x))
      .replace("{y}", ToText(key.y));
}

int TileProvider::MaxZoom() const { return IsOpenStreetMap() ? 19 : 20; }

QString TileProvider::Attribution() const { return IsOpenStreetMap() ? "© OpenStreetMap contributors" : ""; }
