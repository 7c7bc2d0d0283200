#pragma once

#include <QTimer>

#include "platform/local_notifications.h"
#include "platform/push_services.h"

/// Pushes that a test sends by hand.
struct FakePush : QObject, IPushService, ICampaignService {
  void Start() override {
    QTimer::singleShot(0, this, [this] {
      if (!token.isEmpty()) onToken.Raise(token);
    });
  }
  QMap<QString, QString> LaunchExtras() const override { return launchExtras; }
  void RemoveLaunchExtra(const QString& key) override { launchExtras.remove(key); }
  void Initialize(const QString& appId) override { campaignAppId = appId; }
  void Login(const QString& userId) override { campaignUser = userId; }
  void Logout() override { campaignUser.clear(); }

  /// A push arrives with the app in front.
  void Receive(const QMap<QString, QString>& data, const QString& title = "Title", const QString& body = "Body") {
    onMessage.Raise({RemoteNotification{title, body}, data});
  }
  /// The user opens a push from the tray.
  void Open(const QMap<QString, QString>& data) { onMessage.Raise({RemoteNotification{"Title", "Body"}, data, true}); }

  /// Empty for a service that never gives one.
  QString token = "test-push-token";
  QMap<QString, QString> launchExtras;
  QString campaignAppId;
  QString campaignUser;
};

/// Records notifications, and lets a test open one.
struct FakeLocalNotifications : ILocalNotifications {
  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  int Schedule(LocalNotification notification) override {
    notification.id = static_cast<int>(scheduled.size()) + 1;
    scheduled.push_back(notification);
    return notification.id;
  }
  std::optional<LocalNotification> LastOpened() const override { return opened; }
  void Cancel(int id) override {
    if (opened && opened->id == id) opened.reset();
  }

  /// The user taps the newest one.
  void TapLast() {
    opened = scheduled.at(scheduled.size() - 1);
    onOpened.Raise();
  }

  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
  std::optional<LocalNotification> opened;
};
