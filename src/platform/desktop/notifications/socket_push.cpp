#include "platform/desktop/notifications/socket_push.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/desktop/network/socket_address.h"

namespace {

constexpr std::chrono::seconds RECONNECT_INTERVAL{3};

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

SocketPush::SocketPush(QString serverUrl, DeviceKeys& keys, Banner& banner)
    : serverUrl(std::move(serverUrl)), keys(keys), banner(banner) {
  connect(&reconnect, &QTimer::timeout, this, &SocketPush::Connect);
}

void SocketPush::Start() {
  socket.onText.Subscribe(this, &SocketPush::Receive);
  Connect();
  reconnect.start(RECONNECT_INTERVAL);
  QTimer::singleShot(0, this, [this] { onToken.Raise(Token()); });
}

QString SocketPush::Token() const {
  return QCryptographicHash::hash(Key().toUtf8(), QCryptographicHash::Sha256).toHex();
}

void SocketPush::Connect() {
  if (!socket.IsClosed()) return;
  // Until the token is registered the server turns the socket away, and the timer tries again.
  QNetworkRequest request(SocketAddress(serverUrl, "/push", {}));
  request.setRawHeader("Authorization", "Bearer " + Key().toUtf8());
  socket.Open(request);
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
