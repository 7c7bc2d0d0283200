/*
 * Stands in for the device's location service: it is enabled and running from the outset, so
 * nobody waits for a fix, and Start sets the position that LastData reports.
 */
#pragma once

#include "core/map/i_location_system.h"

/// Reports New York in place of the device's position.
class FakeLocationSource : public LocationSource {
 public:
  bool EnabledByUser() const override { return true; }
  LocationServiceStatus Status() const override { return LocationServiceStatus::Running; }
  LocationFix LastData() const override { return {position.GetLatitude(), position.GetLongitude()}; }
  void Start() override { position = NEW_YORK; }
  void Stop() override {}

 private:
  static constexpr LatLong NEW_YORK{40.7484F, -73.9857F};

  LatLong position;
};
