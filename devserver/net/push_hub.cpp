/*
 * Files each socket under the channel of its bearer key, once a device is found to have registered
 * that channel, so that `Send` can reach it. Several sockets may listen on one channel, and each
 * gets every frame.
 */
#include "net/push_hub.h"

#include <QCryptographicHash>
#include <QWebSocket>

#include "base/database.h"
#include "base/text.h"

QString PushHub::ChannelOf(const QString& key) {
  return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
}

void PushHub::Accept(QWebSocket* socket) {
  const QByteArray scheme = "Bearer ";
  const QByteArray authorization = socket->request().rawHeader("Authorization");
  // Leniently decoded, keys of broken UTF-8 would share the channel of the one with U+FFFD in their place.
  const std::optional<QString> key = DecodeUtf8(authorization.mid(scheme.size()));
  const QString channel = key ? ChannelOf(*key) : QString();
  // A header that is missing fails the test of the scheme, whatever the key came to.
  if (!authorization.startsWith(scheme) || !key || !db.Any("SELECT 1 FROM devices WHERE channel = ?", {channel})) {
    return socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "Unknown device");
  }
  listeners.insert(channel, socket);
  // Removes this pair only, so other sockets on the channel go on listening.
  connect(socket, &QWebSocket::disconnected, this, [this, channel, socket] { listeners.remove(channel, socket); });
}

void PushHub::Send(const QString& channel, const QString& frame) const {
  for (QWebSocket* socket : listeners.values(channel)) socket->sendTextMessage(frame);
}
