#pragma once

#include <QTimer>

#include "platform/desktop/network/text_socket.h"
#include "platform/desktop/notifications/banner.h"
#include "platform/desktop/storage/device_keys.h"
#include "platform/push_services.h"

/// Both push services over one WebSocket to the development server, which is kept open. A text frame is
/// {"title", "body", "data": {...}}; one that also names a "user" is a campaign for whoever is logged in as that user.
/// The token that the app registers is the digest of a key that stays sealed in the device keys and goes only to the
/// socket, so that no one who reads the app's preferences can listen in.
class SocketPush : public QObject, public IPushService, public ICampaignService {
 public:
  SocketPush(QString serverUrl, DeviceKeys& keys, Banner& banner);

  void Start() override;
  // No notification can launch the app on a desktop.
  QMap<QString, QString> LaunchExtras() const override { return {}; }
  void RemoveLaunchExtra(const QString&) override {}

  void Initialize(const QString& appId) override { showsCampaigns = true; }
  void Login(const QString& userId) override { user = userId; }
  void Logout() override { user.clear(); }

 private:
  QString Key() const { return keys.Get("pushKey"); }
  QString Token() const;
  void Connect();
  void Receive(const QString& text);
  void ShowCampaign(const RemoteMessage& message);

  QString serverUrl;
  DeviceKeys& keys;
  Banner& banner;
  bool showsCampaigns = false;
  QString user;
  QTimer reconnect;
  TextSocket socket;
};
