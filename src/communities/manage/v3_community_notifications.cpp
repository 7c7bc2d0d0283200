/*
 * Shows one bit mask as a set of switches and writes it back whole at each change. Load fetches
 * the mask and unlocks the switches, Save rebuilds it from them and posts it, and both end in
 * ShowSettings.
 */
#include "communities/manage/v3_community_notifications.h"

#include "core/screens/records/communities_screens.h"

void V3CommunityNotifications::Setup(const Args& args) {
  TakeOpened<CommunityNotificationsArgs>(args);
  Run(Load());
  for (const auto& [bit, toggle] : Switches()) toggle->onValueChanged.Subscribe(this, [this] { Run(Save()); });
}

List<std::pair<V3CommunityNotifications::Notification, Toggle*>> V3CommunityNotifications::Switches() const {
  return {{NewExperience, newExperienceToggle},
          {UpdateExperience, changeExperienceToggle},
          {CommentExperience, commentToggle},
          {NewPost, newPostToggle},
          {NewMember, memberToggle},
          {UpcomingExperience, upcomingToggle}};
}

void V3CommunityNotifications::ShowSettings() {
  // Setting the switches silently matters, because a notifying change would call Save again.
  for (const auto& [bit, toggle] : Switches()) toggle->SetIsOnWithoutNotify(notificationSettings & bit);
}

Task V3CommunityNotifications::Load() {
  // Until the mask is known, a save would overwrite it with a guess.
  canvasGroup->setEnabled(false);
  canvasGroup->setOpacity(0.5);
  const auto reply = co_await Blocking(Here(Get(notificationsRequest)).As<NotificationData>());
  bool isRead = false;
  // Text that isn't a number leaves isRead false, as does a failed request, and the switches then
  // stay locked and dimmed.
  if (reply) notificationSettings = reply->notification.toInt(&isRead);
  if (!isRead) {
    if (reply) Log::Error("The notification settings are not a number");
    co_return uiSystem->ShowMessage(SERVER_ERROR);
  }
  canvasGroup->setEnabled(true);
  canvasGroup->setOpacity(1);
  ShowSettings();
}

Task V3CommunityNotifications::Save() {
  const int oldSettings = notificationSettings;
  for (const auto& [bit, toggle] : Switches()) {
    // Only bits that have a switch are touched. With 41 (32 + 8 + 1) and the new post switch
    // turned off, the result is 33, and bit 32 survives.
    notificationSettings = toggle->IsOn() ? notificationSettings | bit : notificationSettings & ~bit;
  }
  const NotificationData body{ToText(notificationSettings)};
  if (!co_await Blocking(Here(Post(notificationsRequest)).Body(body).Send())) {
    // Going back to the old mask makes the ShowSettings below return the switch to its former
    // position.
    notificationSettings = oldSettings;
    uiSystem->ShowMessage(SERVER_ERROR);
  }
  ShowSettings();
}

QML_TYPE(V3CommunityNotifications)

#include "moc_v3_community_notifications.cpp"
