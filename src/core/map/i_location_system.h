#pragma once

#include <QDateTime>

#include "core/data/geo.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "platform/location_service.h"

/// Where fixes come from. This one reads the device; others override it.
class LocationSource {
 public:
  virtual ~LocationSource() = default;

  virtual bool EnabledByUser() const;
  virtual LocationServiceStatus Status() const;
  virtual LocationFix LastData() const;
  virtual void Start();
  virtual void Stop();

  double Latitude() const { return LastData().latitude; }
  double Longitude() const { return LastData().longitude; }
  double Altitude() const { return LastData().altitude; }
  LatLongAltitude Position() const { return {Latitude(), Longitude(), Altitude()}; }
  QString ToString() const;
};

/// The outcome of one attempt to locate the device.
struct LocationResult {
  explicit operator bool() const { return success; }

  bool success = false;
  QString error;
  LatLongAltitude position;
};

/// Gives one fix of the device's position at a time.
class ILocationSystem {
 public:
  virtual ~ILocationSystem() = default;

  /// Success and error text of every attempt, whoever asked for it.
  Event<bool, QString> OnGetLocationHandler;

  /// Holds the last fix.
  virtual const LocationSource& LocationData() const = 0;
  virtual void SetLocationSource(std::unique_ptr<LocationSource> source) = 0;
  /// Asks for a fix. With location switched off the failure is raised inside this call.
  virtual void GetCurrentLocation() = 0;
  /// Opens the place in the browser's web map.
  virtual void OpenLocationExternal(double longitude, double latitude, double zoom) = 0;

  /// Asks for a fix and waits for it: `if (const auto fix = co_await locationSystem->Locate()) ...`.
  Async<LocationResult> Locate();
};
