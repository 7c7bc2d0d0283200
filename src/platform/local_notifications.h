#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include "engine/base/event.h"

/// A kind of notification, as the system's settings list it.
struct NotificationChannel {
  QString id;
  QString name;
  QString description;
  int importance = 3;
};

/// A notification that the app shows itself.
struct LocalNotification {
  QString channel;
  QString title;
  QString text;
  /// Comes back unchanged when the user opens the notification.
  QString intentData;
  std::chrono::milliseconds delay{0};
  /// Given by `Schedule`.
  int id = 0;
};

/// Shows the app's own notifications and tells which one the user opened.
class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Returns the notification's id. One for a channel that is not registered is never shown.
  virtual int Schedule(LocalNotification notification) = 0;
  /// The last one that the user opened, until it is cancelled.
  virtual std::optional<LocalNotification> LastOpened() const = 0;
  virtual void Cancel(int id) = 0;

  /// The user opened one while the app stayed in front, so that no return from the background follows.
  Event<> onOpened;
};
