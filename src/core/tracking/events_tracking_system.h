#pragma once

#include "core/rest/request.h"
#include "engine/scene/component.h"

/// Tells the server how the app is used. Best effort: a failure is only logged.
class IEventsTrackingSystem {
 public:
  virtual ~IEventsTrackingSystem() = default;

  /// `TrackEvent(name, {{"wallId", id}, {"count", 2}})`; a later equal key replaces the earlier.
  virtual void TrackEvent(const QString& evName, const JsonValue::Object& properties = {}) = 0;
  /// The same with the signed-in user's "userId" first, which is null while there is no profile.
  void TrackUserEvent(const QString& evName, JsonValue::Object properties = {});
};

/// Sends each usage event as one request.
class EventsTrackingSystem : public Component, public IEventsTrackingSystem {
  Q_OBJECT
  FIELD(PathItemAsset*, addEventsRequest)

 public:
  void TrackEvent(const QString& evName, const JsonValue::Object& properties = {}) override;
};

/// A screen that knows what a press of one of its buttons is about, such as the post that a share button shares.
class IUsageEventSource {
 public:
  virtual ~IUsageEventSource() = default;
  /// The properties of `eventID`, or none when this press has nothing to report.
  virtual std::optional<JsonValue::Object> UsageEventProperties(const QString& eventID) const = 0;
};

/// Reports `eventID` whenever the button that it sits on is pressed: with the properties of its `source`, or
/// without one with the signed-in user's "userId".
class TrackEventOnButtonClick : public Component {
  Q_OBJECT
  FIELD(QString, eventID)
  /// An `IUsageEventSource`.
  OPTIONAL_FIELD(QObject*, source, nullptr)

  void OnStarted() override;
  void Report() const;
};
