/*
 * Shows scheduled notifications on the banner after their delay and remembers the last one tapped.
 */
#include "platform/desktop/notifications/banner_notifications.h"

int BannerNotifications::Schedule(LocalNotification notification) {
  notification.id = ++lastId;
  // An unregistered channel still yields an id, but nothing is shown.
  if (channels.contains(notification.channel)) {
    waiting.insert(notification.id);
    QTimer::singleShot(notification.delay, this, [this, notification] { Show(notification); });
  }
  return notification.id;
}

void BannerNotifications::Cancel(int id) {
  waiting.remove(id);
  if (opened && opened->id == id) opened.reset();
}

void BannerNotifications::Show(const LocalNotification& notification) {
  // A cancelled notification's timer still fires and stops here.
  if (!waiting.remove(notification.id)) return;
  banner.Show({.title = notification.title, .text = notification.text, .onTap = [this, notification] {
                 opened = notification;
                 onOpened.Raise();
               }});
}
