/*
 * Adds shortcuts to the harness that build wall replies, show them as pins and measure between
 * places and screen points. North changes the latitude alone, at 111,195 m to a degree, so 700 m
 * is about 0.0063 degrees.
 */
#pragma once

#include <QJsonDocument>

#include "core/map/wrld_map_helper.h"
#include "map/kit/map_view.h"
#include "map/pins/pins_manager.h"
#include "support/harness.h"

/// The app, with short ways to its map and pins.
struct MapApp : Harness {
  using Harness::Harness;

  static constexpr LatLong HOME = Constants::GPS_COORDINATES_DEFAULT_POSITION;
  static constexpr auto PINS = "GET .*/Pins";

  /// A place so many metres north of the start.
  static LatLong North(double metres) { return {HOME.GetLatitude() + metres / 111'195, HOME.GetLongitude()}; }
  static QJsonObject Point(LatLong place) {
    return {{"latitude", place.GetLatitude()}, {"longitude", place.GetLongitude()}};
  }
  static QJsonObject Wall(const QString& id, LatLong place, QJsonObject more = {}) {
    // Written last, so these two win over an id or a position in more.
    more["id"] = id;
    more["indicatorPosition"] = Point(place);
    return more;
  }

  /// Makes these walls the pins, and lets them pop in.
  void ShowWalls(const QJsonArray& walls, double settle = 1) {
    http.Answer(PINS, QJsonDocument(walls).toJson());
    // Asks for the pins, so the reply has to be in place before it.
    pins->RefreshWallPins(true);
    Step(settle);
  }
  List<WallActivityPin*> ShownPins() const {
    // Pins can exist without being shown, and those are dropped here.
    auto shown = All<WallActivityPin>();
    shown.RemoveIf([](WallActivityPin* pin) { return !pin->IsShown(); });
    return shown;
  }
  WallActivityPin* PinOf(const QString& wallId) const {
    // Null when no shown pin has this wall.
    return ShownPins().Find([&](WallActivityPin* pin) { return pin->Wall()->id == wallId; });
  }
  double MetresFrom(LatLong place) const { return WrldMapHelper::GetDistance(map->Position(), place); }
  double UnitsBetween(LatLong place, QPointF point) const {
    return QLineF(map->ScreenPositionOf(place), point).length();
  }

  Inject<MapView> map;
  Inject<IWrldMapController> controller;
  Inject<IPinsManager> pins;
};
