/*
 * Shows the inbox as a popup and asks for everything to be marked read when it opens with news
 * that differs from the last time.
 */
#include "accounts/settings/inbox/user_home_notification.h"

#include "core/events/inbox_events.h"
#include "core/screens/records/accounts_screens.h"

namespace {

struct SeenNotifications {
  NotificationInbox::Notifications prevNewNotifs;
};

}  // namespace

void UserHomeNotification::Setup(const Args& args) {
  const auto opened = args.Opened<HomeNotificationArgs>();
  listener = opened.listener;
  inbox->Show(opened.notifications);

  const auto& news = opened.news;
  // The exchange stores the list even when it is empty, so the same news coming back after an
  // empty list counts as changed.
  const bool changed = news != std::exchange(AppWide<SeenNotifications>().prevNewNotifs, news);
  if (changed && !news.empty()) inbox->RequestNotificationsReadAll();
}

void UserHomeNotification::Close() {
  // Keeps a repeated call from sending the update event twice.
  if (IsClosing()) return;
  UIPopupBase::Close();
  SendEvent(InboxEvents::EVENT_UPDATE_NOTIFICATIONS);
}

QML_TYPE(UserHomeNotification)

#include "moc_user_home_notification.cpp"
