/*
 * Fetches the user's notifications and shows how many are newer than the time stored when the menu
 * was last opened. Each fetch replaces the full list, tells the subscribers and then recounts.
 * MarkSeen stores the newest counted time, which becomes the limit for the next count.
 */
#include "map/home/notifications_badge.h"

#include "core/notifications/notification_content.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/ui_system.h"
#include "core/session/user_auth.h"
#include "platform/preferences.h"

void NotificationsBadge::OnCreated() {
  counter->SetActive(false);
  Inject<INotificationsManager>()->OnNewNotificationReceived.Subscribe(this, &NotificationsBadge::RequestNotifications);
  const Inject<IUserAuthSystem> userAuthSystem;
  userAuthSystem->OnCredentialsReceived.Subscribe(this, &NotificationsBadge::CheckOnceLoaded);
  userAuthSystem->OnLoggedOut.Subscribe(this, &NotificationsBadge::Forget);
}

void NotificationsBadge::CheckOnceLoaded() {
  // Several callers may ask before the profile is loaded; they share one wait.
  if (!checking.IsRunning()) checking = Run(Check());
}

Task NotificationsBadge::Check() {
  co_await Until([] { return Inject<IUserProfile>()->Loaded(); });
  if (!Inject<IUserAuthSystem>()->IsAnonymous()) RequestNotifications();
}

void NotificationsBadge::RequestNotifications() {
  // Only the latest request counts: an earlier one is stopped so that its reply cannot overwrite
  // the newer list.
  fetching.Stop();
  fetching = Run(Fetch());
}

Task NotificationsBadge::Fetch() {
  const auto reply = co_await Get(myNotifRequest).As<Notifications>();
  Inject<IUISystem>()->ShowLoadingIcon(false);
  if (!reply) co_return Log::Info("Get notifications error : " + reply.Error().Message);
  userNotifications = *reply;
  // CountNew reads the time of each entry, so null entries must go first.
  userNotifications->Remove(nullptr);
  onReceived.Raise();
  CountNew();
}

void NotificationsBadge::CountNew() {
  const QDateTime lastShown = ParseDate(Inject<IPreferences>()->GetString(NOTIF_TIME_TOKEN));
  Notifications fresh = *userNotifications;
  // With no valid stored time, every entry is new. One dated exactly at the stored time counts as
  // seen.
  if (lastShown.isValid()) fresh.RemoveIf([&](const auto& entry) { return ParseDate(entry->time) <= lastShown; });
  counter->SetActive(!fresh.empty());
  // The previous new entries are kept, so the menu can still mark them after the counter has gone.
  if (fresh.empty()) return;

  lastNotifTime = {};
  for (const auto& entry : fresh) lastNotifTime = std::max(lastNotifTime, ParseDate(entry->time));
  counter->SetText(ToText(fresh.Count()));
  userNewNotifs = fresh;
}

void NotificationsBadge::MarkSeen() {
  counter->SetActive(false);
  if (!lastNotifTime.isValid()) return;
  Inject<IPreferences>()->SetString(NOTIF_TIME_TOKEN, lastNotifTime.toString("yyyy-MM-dd'T'HH:mm:ss.zzz'0000Z'"));
}

void NotificationsBadge::Forget() {
  // A reply that came after the logout would otherwise fill the list again with the former user's
  // entries.
  fetching.Stop();
  userNotifications.reset();
  userNewNotifs.clear();
  lastNotifTime = {};
  counter->SetActive(false);
}

QML_TYPE(NotificationsBadge)
#include "moc_notifications_badge.cpp"
