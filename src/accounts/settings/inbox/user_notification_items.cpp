/*
 * Fills one reusable inbox row from an entry and handles a press on it. A press dims the row at
 * once and starts OpenNotification; if that calls back for a wall, the row sends its entry as an
 * event to its listener.
 */
#include "accounts/settings/inbox/user_notification_items.h"

#include "accounts/account_events.h"
#include "accounts/settings/inbox/notification_actions.h"
#include "core/helpers/date_time_helper.h"

namespace {
constexpr double READ_OPACITY = 0.5;
}

void UserNotificationItems::SetupNotificationData(Ref<UserNotificationData> notification) {
  notifData = std::move(notification);
  titleText->SetText(notifData->title.isEmpty() ? "Tirvo" : notifData->title);
  ageText->SetText(DateTimeHelper::GetTimeAgoFormat(notifData->time));
  bodyText->SetText(notifData->text);
  icon->Load(notifData->iconUrl);
  ShowUnread(notifData->unread);
}

void UserNotificationItems::ShowUnread(bool unread) {
  canvasGroup->setOpacity(unread ? 1 : READ_OPACITY);
  // A reused row may still carry the colours of its last entry, so they are reverted before an
  // unread one is coloured.
  colorizeUnread->Revert();
  if (unread) colorizeUnread->Colorize();
}

void UserNotificationItems::OnPressedNotification() {
  ShowUnread(false);
  Run(OpenNotification(*notifData, [this] {
    SendEvent(AccountEvents::EVENT_OPEN_WALL_NOTIFICATION, UserNotificationEventArgs{notifData});
  }));
}

QML_TYPE(UserNotificationItems)

#include "moc_user_notification_items.cpp"
