/*
 * Turns either a fixed point or a Qt position source into fixes and a status. `Probe` opens the
 * source once on a worker, `Adopt` takes it over on this object's thread, and `Take` and `Fail`
 * then handle its signals. `source` records whether the source answers at all, while `status`
 * follows `Start` and `Stop`, so a probe can succeed with the service stopped. One `deadline`
 * serves the probe and later starts in turn.
 */
#include "platform/desktop/device/desktop_location.h"

#include <QThread>
#include <cmath>

#include "engine/async/background.h"

namespace {

/// Shared with the worker that made it, which may be the last to let go.
std::shared_ptr<QGeoPositionInfoSource> Shared(std::unique_ptr<QGeoPositionInfoSource> source) {
  return {source.release(), [](QGeoPositionInfoSource* owned) {
            // A `QObject` must not be deleted outside its own thread while that thread may be
            // using it, so another thread leaves the deletion to the owner's event loop.
            QThread::currentThread() == owned->thread() ? delete owned : owned->deleteLater();
          }};
}

}  // namespace

std::unique_ptr<QGeoPositionInfoSource> DesktopLocation::OpenDefaultSource() {
  return std::unique_ptr<QGeoPositionInfoSource>(
      QGeoPositionInfoSource::createDefaultSource({{"desktopId", "tirvo"}}, nullptr));
}

DesktopLocation::DesktopLocation(std::optional<GeoPoint> fixed, OpenSource open)
    : fixed(fixed), open(std::move(open)) {}

DesktopLocation::~DesktopLocation() = default;

void DesktopLocation::Probe() {
  if (fixed || source != SourceState::Unasked) return;
  source = SourceState::Asking;
  // The time runs from before the source is opened, so loading a slow plug-in counts towards it.
  deadline = DelayedCall(this, ANSWER_SECONDS, [this] { GiveUp(); });
  // Made on a worker, a source must move to this thread, where its signals are handled.
  InBackground([open = open, home = thread()] {
    std::shared_ptr<QGeoPositionInfoSource> opened;
    if (auto made = open()) {
      // Only the thread that an object lives in may move it away, so this has to happen on the
      // worker.
      made->moveToThread(home);
      opened = Shared(std::move(made));
    }
    return opened;
  }).Then(this, [this](const Result<std::shared_ptr<QGeoPositionInfoSource>>& opened) { Adopt(opened.ValueOr()); });
}

void DesktopLocation::Adopt(std::shared_ptr<QGeoPositionInfoSource> opened) {
  // A source that arrives after the deadline finds `Silent` here and is dropped.
  if (source != SourceState::Asking) return;
  if (!opened) return GiveUp();
  positions = std::move(opened);
  connect(positions.get(), &QGeoPositionInfoSource::positionUpdated, this, &DesktopLocation::Take);
  connect(positions.get(), &QGeoPositionInfoSource::errorOccurred, this, &DesktopLocation::Fail);
  positions->startUpdates();
}

void DesktopLocation::Start() {
  status = LocationServiceStatus::Initializing;
  // `positions` is null here, so `Take` leaves `source` alone and the status is `Running` before
  // `Start` returns.
  if (fixed) return Take(QGeoPositionInfo({fixed->latitude, fixed->longitude}, QDateTime::currentDateTimeUtc()));
  if (source == SourceState::Silent) {
    status = LocationServiceStatus::Failed;
    return;
  }
  Probe();
  // While the probe runs, its own deadline holds.
  if (source == SourceState::Answers) {
    positions->startUpdates();
    deadline.Stop();
    deadline = DelayedCall(this, ANSWER_SECONDS, [this] { Fail(); });
  }
}

void DesktopLocation::Stop() {
  status = LocationServiceStatus::Stopped;
  // A probe still under way keeps its updates and its deadline; `Take` stops the updates when the
  // answer comes.
  if (!positions || source != SourceState::Answers) return;
  deadline.Stop();
  positions->stopUpdates();
}

void DesktopLocation::Take(const QGeoPositionInfo& position) {
  if (!position.isValid()) return;
  // Only the probe's deadline is stopped here. That of a later start may run out after a fix, and
  // `Fail` then leaves the status `Running`.
  if (positions && std::exchange(source, SourceState::Answers) == SourceState::Asking) deadline.Stop();
  // Qt reports a missing altitude or accuracy as NaN, which is stored as 0.
  const auto known = [](double value) { return std::isnan(value) ? 0 : value; };
  fix = {.latitude = position.coordinate().latitude(),
         .longitude = position.coordinate().longitude(),
         .altitude = known(position.coordinate().altitude()),
         .horizontalAccuracy = known(position.attribute(QGeoPositionInfo::HorizontalAccuracy)),
         .verticalAccuracy = known(position.attribute(QGeoPositionInfo::VerticalAccuracy)),
         .timestamp = position.timestamp()};
  if (status == LocationServiceStatus::Initializing) status = LocationServiceStatus::Running;
  // Then the probe alone was listening.
  if (status != LocationServiceStatus::Running && positions) positions->stopUpdates();
}

void DesktopLocation::Fail() {
  // An error during the probe rules the source out for good; a later one fails only the start that
  // is waiting, and the next `Start` tries again.
  if (source == SourceState::Asking) return GiveUp();
  deadline.Stop();
  if (status == LocationServiceStatus::Initializing) status = LocationServiceStatus::Failed;
}

/// No position can come: from now on every request is refused at once.
void DesktopLocation::GiveUp() {
  source = SourceState::Silent;
  deadline.Stop();
  if (positions) positions->stopUpdates();
  if (status == LocationServiceStatus::Initializing) status = LocationServiceStatus::Failed;
}
