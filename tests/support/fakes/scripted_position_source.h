#pragma once

#include <QGeoPositionInfoSource>
#include <QTimer>

/// A position source that answers each start as it is told; the last answer repeats.
class ScriptedPositionSource : public QGeoPositionInfoSource {
 public:
  enum Answer { Position, Nothing, Error };
  static constexpr double LATITUDE = 40.7486;
  static constexpr double LONGITUDE = -73.9856;

  explicit ScriptedPositionSource(std::vector<Answer> answers)
      : QGeoPositionInfoSource(nullptr), answers(std::move(answers)) {}

  /// What the desktop's location service opens on a machine with this source.
  static auto Opening(std::vector<Answer> answers) {
    return [=] { return std::make_unique<ScriptedPositionSource>(answers); };
  }

  void startUpdates() override {
    const Answer answer = answers.at(std::min(starts++, answers.size() - 1));
    if (answer == Position) {
      QTimer::singleShot(0, this, [this] {
        emit positionUpdated({{LATITUDE, LONGITUDE}, QDateTime::currentDateTimeUtc()});
      });
    } else if (answer == Error) {
      emit errorOccurred(ClosedError);
    }
  }
  void stopUpdates() override {}
  void requestUpdate(int) override {}
  QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
  PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
  int minimumUpdateInterval() const override { return 0; }
  QGeoPositionInfoSource::Error error() const override { return NoError; }

 private:
  std::vector<Answer> answers;
  size_t starts = 0;
};
