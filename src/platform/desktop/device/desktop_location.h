#pragma once

#include <QGeoPositionInfoSource>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/task.h"
#include "platform/geo_point.h"
#include "platform/location_service.h"

/// The position from the settings if they name one, otherwise from Qt Positioning. An installed source proves
/// nothing, since one may answer to nobody on a desktop: the first `Start` or `Probe` asks it for a position, and if
/// none comes within `ANSWER_SECONDS` the service counts as switched off for the rest of the run.
class DesktopLocation : public QObject, public ILocationService {
 public:
  static constexpr double ANSWER_SECONDS = 5;

  /// Made on a worker, as loading a plug-in takes a while; null when there is none.
  using OpenSource = std::function<std::unique_ptr<QGeoPositionInfoSource>()>;
  static std::unique_ptr<QGeoPositionInfoSource> OpenDefaultSource();

  explicit DesktopLocation(std::optional<GeoPoint> fixed, OpenSource open = OpenDefaultSource);
  ~DesktopLocation() override;

  /// Finds out in the background whether a position can come, so that a request can be refused at once if not.
  void Probe();

  bool EnabledByUser() const override { return fixed || source != SourceState::Silent; }
  LocationServiceStatus Status() const override { return status; }
  LocationFix LastFix() const override { return fix; }
  /// `Initializing` until a position comes, and `Failed` if none comes within `ANSWER_SECONDS`.
  void Start() override;
  void Stop() override;

 private:
  enum class SourceState { Unasked, Asking, Answers, Silent };

  void Adopt(std::shared_ptr<QGeoPositionInfoSource> opened);
  void Take(const QGeoPositionInfo& position);
  void Fail();
  void GiveUp();

  std::optional<GeoPoint> fixed;
  OpenSource open;
  std::shared_ptr<QGeoPositionInfoSource> positions;
  SourceState source = SourceState::Unasked;
  LocationServiceStatus status = LocationServiceStatus::Stopped;
  Routine deadline;
  LocationFix fix;
};
