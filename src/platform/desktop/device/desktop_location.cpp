#include "platform/desktop/device/desktop_location.h"

#include <QGeoPositionInfoSource>
#include <cmath>

bool DesktopLocation::EnabledByUser() const { return fixed || !QGeoPositionInfoSource::availableSources().isEmpty(); }

void DesktopLocation::Start() {
  status = LocationServiceStatus::Initializing;
  if (fixed) {
    Take(QGeoPositionInfo({fixed->latitude, fixed->longitude}, QDateTime::currentDateTimeUtc()));
  } else if (source || OpenSource()) {
    source->startUpdates();
  } else {
    status = LocationServiceStatus::Failed;
  }
}

bool DesktopLocation::OpenSource() {
  source = QGeoPositionInfoSource::createDefaultSource({{"desktopId", "tirvo"}}, this);
  if (!source) return false;
  connect(source, &QGeoPositionInfoSource::positionUpdated, this, &DesktopLocation::Take);
  connect(source, &QGeoPositionInfoSource::errorOccurred, this, [this] {
    if (status == LocationServiceStatus::Initializing) status = LocationServiceStatus::Failed;
  });
  return true;
}

void DesktopLocation::Stop() {
  status = LocationServiceStatus::Stopped;
  if (source) source->stopUpdates();
}

void DesktopLocation::Take(const QGeoPositionInfo& position) {
  if (!position.isValid() || status == LocationServiceStatus::Stopped) return;
  const auto known = [](double value) { return std::isnan(value) ? 0 : value; };
  fix = {.latitude = position.coordinate().latitude(),
         .longitude = position.coordinate().longitude(),
         .altitude = known(position.coordinate().altitude()),
         .horizontalAccuracy = known(position.attribute(QGeoPositionInfo::HorizontalAccuracy)),
         .verticalAccuracy = known(position.attribute(QGeoPositionInfo::VerticalAccuracy)),
         .timestamp = position.timestamp()};
  status = LocationServiceStatus::Running;
}
