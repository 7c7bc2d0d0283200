#include "accounts/settings/inbox/user_home_notification.h"

namespace {

struct SeenNotifications {
  NotificationInbox::Notifications prevNewNotifs;
};

}  // namespace

void UserHomeNotification::Setup(const Args& args) {
  using Notifications = NotificationInbox::Notifications;
  listener = args.Object<ICustomEventListener>(0);
  inbox->Show(args.Get<Notifications>(1).value_or(Notifications()));

  const auto news = args.Get<Notifications>(2).value_or(Notifications());
  const bool changed = news != std::exchange(AppWide<SeenNotifications>().prevNewNotifs, news);
  if (changed && !news.empty()) inbox->RequestNotificationsReadAll();
}

void UserHomeNotification::Close() {
  if (IsClosing()) return;
  UIPopupBase::Close();
  SendEvent(EVENT_UPDATE_NOTIFICATIONS);
}

QML_TYPE(UserHomeNotification)

#include "moc_user_home_notification.cpp"
