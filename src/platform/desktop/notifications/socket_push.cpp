#include "platform/desktop/notifications/socket_push.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QWebSocket>

#include "engine/async/background.h"
#include "platform/desktop/network/socket_address.h"

namespace {

RemoteMessage MessageOf(const QJsonObject& push) {
  const auto text = [](const QJsonValue& value) { return value.toVariant().toString(); };
  RemoteMessage message;
  if (push.contains("title") || push.contains("body")) {
    message.notification = {text(push["title"]), text(push["body"]), text(push["icon"]), text(push["badge"])};
  }
  const QJsonObject data = push["data"].toObject();
  for (const QString& key : data.keys()) message.data[key] = text(data[key]);
  return message;
}

}  // namespace

SocketPush::SocketPush(QString serverUrl, DeviceKeys& keys, Banner& banner, PushTiming timing)
    : serverUrl(std::move(serverUrl)),
      keys(keys),
      banner(banner),
      timing(timing),
      waits(timing.firstWait, timing.longestWait) {
  reconnect.setSingleShot(true);
  connect(&reconnect, &QTimer::timeout, this, &SocketPush::Connect);
}

// The socket is a child, and must tell nothing to what is left of this as it goes.
SocketPush::~SocketPush() {
  if (socket) socket->disconnect(this);
}

// Qt's socket loads the TLS library as it is made, whatever the address, which would hold up the start: it is loaded
// off the main thread first.
void SocketPush::Start() {
  InBackground(&QSslSocket::supportsSsl).Then(this, [this](const auto&) { Connect(); });
  QTimer::singleShot(0, this, [this] { onToken.Raise(Token()); });
}

QString SocketPush::Token() const {
  return QCryptographicHash::hash(Key().toUtf8(), QCryptographicHash::Sha256).toHex();
}

void SocketPush::Connect() {
  socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  connect(socket, &QWebSocket::textMessageReceived, this, &SocketPush::Receive);
  connect(socket, &QWebSocket::connected, this, [this] { sinceConnected.start(); });
  connect(socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
    if (state == QAbstractSocket::UnconnectedState) OnClosed();
  });
  QNetworkRequest request(SocketAddress(serverUrl, "/push", {}));
  request.setRawHeader("Authorization", "Bearer " + Key().toUtf8());
  OpenWithin(*socket, request, timing.limits);
}

// Until the token is registered the server turns the socket away, and it tries again later.
void SocketPush::OnClosed() {
  socket->disconnect(this);
  socket->deleteLater();
  if (sinceConnected.isValid() && sinceConnected.elapsed() >= timing.held.count()) waits.Reset();
  sinceConnected.invalidate();
  reconnect.start(waits.Next());
}

// A member's sign-in is when the app registers this device's token, and the server may let the socket in at last.
void SocketPush::Login(const QString& userId) {
  user = userId;
  waits.Reset();
  if (reconnect.isActive()) reconnect.start(waits.Next());
}

void SocketPush::Receive(const QString& text) {
  const auto document = QJsonDocument::fromJson(text.toUtf8());
  if (!document.isObject()) return Log::Warning("A malformed push was dropped");
  const QJsonObject push = document.object();
  if (!push.contains("user")) return onMessage.Raise(MessageOf(push));
  if (showsCampaigns && !user.isEmpty() && push["user"].toString() == user) ShowCampaign(MessageOf(push));
}

void SocketPush::ShowCampaign(const RemoteMessage& message) {
  if (!message.notification) return;
  onWillDisplay.Raise(message);
  banner.Show({.title = message.notification->title, .text = message.notification->body, .onTap = [this, message] {
                 onClicked.Raise(message);
               }});
}
