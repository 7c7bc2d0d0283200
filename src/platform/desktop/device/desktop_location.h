#pragma once

#include <QObject>
#include <optional>

#include "platform/geo_point.h"
#include "platform/location_service.h"

class QGeoPositionInfo;
class QGeoPositionInfoSource;

/// The position from the settings if they name one, otherwise from Qt Positioning.
class DesktopLocation : public QObject, public ILocationService {
 public:
  explicit DesktopLocation(std::optional<GeoPoint> fixed) : fixed(fixed) {}

  bool EnabledByUser() const override;
  LocationServiceStatus Status() const override { return status; }
  LocationFix LastFix() const override { return fix; }
  void Start() override;
  void Stop() override;

 private:
  bool OpenSource();
  void Take(const QGeoPositionInfo& position);

  std::optional<GeoPoint> fixed;
  QGeoPositionInfoSource* source = nullptr;
  LocationServiceStatus status = LocationServiceStatus::Stopped;
  LocationFix fix;
};
