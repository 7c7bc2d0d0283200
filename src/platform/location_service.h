#pragma once

#include <QDateTime>

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

/// One measured position: degrees, and metres for the rest.
struct LocationFix {
  double latitude = 0;
  double longitude = 0;
  double altitude = 0;
  double horizontalAccuracy = 0;
  double verticalAccuracy = 0;
  QDateTime timestamp;
};

/// The device's positioning: `Initializing` from `Start` until the first fix, then `Running`.
class ILocationService {
 public:
  virtual ~ILocationService() = default;

  virtual bool EnabledByUser() const = 0;
  virtual LocationServiceStatus Status() const = 0;
  /// Stays readable after `Stop`.
  virtual LocationFix LastFix() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};
