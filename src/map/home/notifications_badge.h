#pragma once

#include "core/data/notification_data.h"
#include "core/rest/request.h"
#include "engine/widgets/label.h"

/// Counts the notifications that came after the user last opened the menu.
class NotificationsBadge : public Component {
  Q_OBJECT
  FIELD(PathItemAsset*, myNotifRequest)
  FIELD(Label*, counter)

 public:
  using Notifications = List<Ref<UserNotificationData>>;
  static constexpr auto NOTIF_TIME_TOKEN = "LastShowedNotifsTime";

  /// Asks for a member's notifications as soon as the profile is loaded.
  void CheckOnceLoaded();
  void RequestNotifications();
  void MarkSeen();

  /// None until the server has answered.
  const std::optional<Notifications>& All() const { return userNotifications; }
  /// Those that were new when there last were any.
  const Notifications& Unseen() const { return userNewNotifs; }

  Event<> onReceived;

 protected:
  void OnCreated() override;

 private:
  Task Check();
  Task Fetch();
  void CountNew();
  void Forget();

  std::optional<Notifications> userNotifications;
  Notifications userNewNotifs;
  /// Of the newest entry counted; invalid while there has been none.
  QDateTime lastNotifTime;
  Routine checking;
  Routine fetching;
};
