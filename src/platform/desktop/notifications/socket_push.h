#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "platform/desktop/network/backoff.h"
#include "platform/desktop/network/socket_limits.h"
#include "platform/desktop/notifications/banner.h"
#include "platform/desktop/storage/device_keys.h"
#include "platform/push_services.h"

class QWebSocket;

/// How long the push socket waits. A connection that stays open for `held` was a success, after which the waits between
/// tries start again from the first; one that the server closes at once, as it does until the token is registered, was
/// not.
struct PushTiming {
  SocketLimits limits;
  Backoff::Duration firstWait{1'000};
  Backoff::Duration longestWait{60'000};
  std::chrono::milliseconds held{10'000};
};

/// Both push services over one WebSocket to the development server, which is kept open. A text frame is
/// {"title", "body", "data": {...}}; one that also names a "user" is a campaign for whoever is logged in as that user.
/// The token that the app registers is the digest of a key that stays sealed in the device keys and goes only to the
/// socket, so that no one who reads the app's preferences can listen in.
class SocketPush : public QObject, public IPushService, public ICampaignService {
 public:
  SocketPush(QString serverUrl, DeviceKeys& keys, Banner& banner, PushTiming timing = {});
  ~SocketPush() override;

  void Start() override;
  // No notification can launch the app on a desktop.
  QMap<QString, QString> LaunchExtras() const override { return {}; }
  void RemoveLaunchExtra(const QString&) override {}

  void Initialize(const QString& appId) override { showsCampaigns = true; }
  void Login(const QString& userId) override;
  void Logout() override { user.clear(); }

 private:
  QString Key() const { return keys.Get("pushKey"); }
  QString Token() const;
  void Connect();
  void OnClosed();
  void Receive(const QString& text);
  void ShowCampaign(const RemoteMessage& message);

  QString serverUrl;
  DeviceKeys& keys;
  Banner& banner;
  PushTiming timing;
  bool showsCampaigns = false;
  QString user;
  QPointer<QWebSocket> socket;
  QElapsedTimer sinceConnected;
  Backoff waits;
  QTimer reconnect;
};
