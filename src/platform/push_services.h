#pragma once

#include <QMap>
#include <QString>
#include <optional>

#include "engine/base/event.h"

/// The visible part of a push.
struct RemoteNotification {
  QString title;
  QString body;
  QString icon;
  QString badge;
};

/// A push as a service delivers it.
struct RemoteMessage {
  std::optional<RemoteNotification> notification;
  QMap<QString, QString> data;
  /// The user opened it from the system's tray; otherwise it arrived with the app in front, and is not shown.
  bool opened = false;
};

/// Pushes that the server addresses to this device by its token.
class IPushService {
 public:
  virtual ~IPushService() = default;

  /// Subscribe first; `onToken` follows, never inside this call.
  virtual void Start() = 0;
  /// What the system handed the app when a notification launched it.
  virtual QMap<QString, QString> LaunchExtras() const = 0;
  virtual void RemoveLaunchExtra(const QString& key) = 0;

  Event<QString> onToken;
  Event<RemoteMessage> onMessage;
};

/// Pushes of an outside service that addresses users rather than devices, and shows its notifications itself.
class ICampaignService {
 public:
  virtual ~ICampaignService() = default;

  virtual void Initialize(const QString& appId) = 0;
  virtual void Login(const QString& userId) = 0;
  virtual void Logout() = 0;

  /// About to be shown with the app in front.
  Event<RemoteMessage> onWillDisplay;
  Event<RemoteMessage> onClicked;
};
