#pragma once

#include "core/data/enums.h"
#include "core/notifications/notification_content.h"
#include "core/screens/ui_popup_base.h"

/// The usage events of an opened notification and of an opened link.
namespace Constants {
inline constexpr char TRACK_EVENT_NAME_PUSH_NOTIF_CLICKED[] = "Push Notification Clicked";
inline constexpr char TRACK_EVENT_NAME_DEEP_LINK_CLICKED[] = "Deep Link Clicked";
}  // namespace Constants

/// Marks the service that opens what notifications and links point to.
class IRemoteNotificationsHandler {
 public:
  virtual ~IRemoteNotificationsHandler() = default;
};

/// Opens the screen that a notification or a link points to, and reports that as a usage event.
class RemoteNotificationsHandler : public Component, public IRemoteNotificationsHandler {
  Q_OBJECT

  using Content = QMap<QString, QString>;

  void OnStarted() override;
  void Receive(const NotificationContent& content, bool isDeepLinkAction);
  Task WaitForAppReady();
  Task HandleContent(Content content, bool isDeepLinkAction);
  void Open(NotificationActionType type, const Content& content);
  IPostScreen* OpenWall(const QString& wallId, bool isChat);
  void OpenPostContent(const Content& content);

  Inject<IUISystem> uiSystem;
  /// What arrived while the app was still starting, oldest first, and whether each came from a link.
  List<std::pair<Content, bool>> waiting;
  bool ready = false;
};

/// A popup that hands over to the home screen at the first touch.
class UserActionHandler : public UIPopupBase {
  Q_OBJECT

  void OnStarted() override;
};
