/*
 * Keeps notifications from Schedule until their delay is over, then leaves them to the banner.
 */
#pragma once

#include <QSet>

#include "platform/desktop/notifications/banner.h"
#include "platform/local_notifications.h"

/// Local notifications on the window's banner.
class BannerNotifications : public QObject, public ILocalNotifications {
 public:
  explicit BannerNotifications(Banner& banner) : banner(banner) {}

  void RegisterChannel(const NotificationChannel& channel) override { channels.insert(channel.id); }
  int Schedule(LocalNotification notification) override;
  std::optional<LocalNotification> LastOpened() const override { return opened; }
  void Cancel(int id) override;

 private:
  void Show(const LocalNotification& notification);

  Banner& banner;
  QSet<QString> channels;
  // Scheduled but not yet shown; removing an id is what cancels it.
  QSet<int> waiting;
  // Stays after a tap until another tap replaces it or Cancel names its id.
  std::optional<LocalNotification> opened;
  int lastId = 0;
};
