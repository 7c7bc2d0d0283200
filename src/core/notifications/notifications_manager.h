#pragma once

#include "core/notifications/notification_content.h"
#include "core/rest/request.h"
#include "core/session/user_auth.h"
#include "engine/scene/component.h"
#include "platform/local_notifications.h"
#include "platform/push_services.h"

/// Sets up the push services, registers a member's device with the server, and hands out what arrives or is opened.
class NotificationsManager : public Component, public INotificationsManager {
  Q_OBJECT
  FIELD(PathItemAsset*, regNotif)

  void OnCreated() override;
  void OnStarted() override;
  void OnAppPause(bool paused) override;

 private:
  void OnPushNotificationTokenReceived(const QString& token);
  void OnMessageReceived(const RemoteMessage& message);
  void UserAuthSystemOnCredentialsReceived();
  void OnLoggedOut();
  Task SendTokenToProvider();
  void CheckGetExtras();
  QMap<QString, QString> TakeLaunchExtras();

  Inject<IUserAuthSystem> userAuthSystem;
  Inject<IPushService> push;
  Inject<ILocalNotifications> localNotifications;
  Routine sendTokenRoutineRef;
  bool hasMember = false;
};

/// Logs the user in to and out of the push service that addresses users, together with the app.
class PushUserLinker : public Component {
  Q_OBJECT

  void OnCreated() override;

  bool linked = false;
};
