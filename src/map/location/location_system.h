/*
 * Declares the component that owns a replaceable location source and answers each request for a
 * fix through an event.
 */
#pragma once

#include "core/map/i_location_system.h"
#include "engine/scene/component.h"

/// Runs the location source for one fix at a time, and asks for the permission to.
class LocationSystem : public Component, public ILocationSystem {
  Q_OBJECT

 public:
  static constexpr auto TEXT_ERROR_LOCATION_IS_DISABLED = "Location service is disabled";
  static constexpr auto TEXT_ERROR_LOCATION_IS_FAILED = "Location service is failed";
  static constexpr auto TEXT_ERROR_LOCATION_IS_STOPPED = "Location service is stopped";
  static constexpr auto TEXT_ERROR_LOCATION_IS_INITIALIZED_TOO_LONG = "Location service is too long time initializing";

  const LocationSource& LocationData() const override { return *locationSource; }
  // Takes ownership and destroys the earlier source, so a reference from LocationData must not be
  // kept across this call. The source must not be null, as LocationData dereferences it.
  void SetLocationSource(std::unique_ptr<LocationSource> source) override { locationSource = std::move(source); }
  void GetCurrentLocation() override;
  void OpenLocationExternal(double longitude, double latitude, double zoom) override;

 protected:
  void OnCreated() override;

 private:
  Task AttemptFix();
  QString ErrorText() const;

  std::unique_ptr<LocationSource> locationSource = std::make_unique<LocationSource>();
  // Set when an attempt starts and cleared just before it reports.
  bool isRunning = false;
};
