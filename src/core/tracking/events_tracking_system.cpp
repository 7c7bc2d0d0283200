/*
 * Posts usage events as a name with properties, and lets a button report its own presses. A press
 * without an event source goes through TrackUserEvent, which adds the userId; one with a source
 * goes straight to TrackEvent with the properties that the source gives.
 */
#include "core/tracking/events_tracking_system.h"

#include "core/profile/i_user_profile.h"
#include "engine/widgets/button.h"

namespace {

/// The body of a usage event.
struct EventTrackData {
  QString name;
  JsonValue properties = JsonValue::Object();

  RECORD(EventTrackData, name, properties)
  WRITTEN_WITH_NULLS
};

}  // namespace

void IEventsTrackingSystem::TrackUserEvent(const QString& evName, JsonValue::Object properties) {
  // At the front, so that a userId passed by the caller comes later and wins when the keys repeat.
  properties.emplace(properties.begin(), "userId", Inject<IUserProfile>()->UserId());
  TrackEvent(evName, properties);
}

void EventsTrackingSystem::TrackEvent(const QString& evName, const JsonValue::Object& properties) {
  // Set one by one, 100,000 properties of a push took seconds; the writer keeps the last value of a repeated key.
  const EventTrackData event{evName, properties};
  Post(addEventsRequest).Body(event).Send().Always([](const auto& reply) {
    if (!reply) Log::Error(reply.Error().Message);
  });
}

void TrackEventOnButtonClick::OnStarted() {
  Button* button = Objects::GetComponent<Button>(Item());
  if (button) button->onClick.Subscribe(this, [this] { Report(); });
}

void TrackEventOnButtonClick::Report() const {
  Inject<IEventsTrackingSystem> events;
  const auto* described = dynamic_cast<const IUsageEventSource*>(source);
  // The cast also gives null for a null source, so both cases take the userId path.
  if (!described) return events->TrackUserEvent(eventID);
  if (const auto properties = described->UsageEventProperties(eventID)) events->TrackEvent(eventID, *properties);
}

QML_TYPE(EventsTrackingSystem)
QML_TYPE(TrackEventOnButtonClick)
#include "moc_events_tracking_system.cpp"
