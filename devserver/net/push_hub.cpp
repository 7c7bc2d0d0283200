#include "net/push_hub.h"

#include <QWebSocket>

void PushHub::Accept(QWebSocket* socket, const QString& channel) {
  listeners.insert(channel, socket);
  connect(socket, &QWebSocket::disconnected, this, [this, channel, socket] { listeners.remove(channel, socket); });
}

void PushHub::Send(const QString& channel, const QString& frame) const {
  for (QWebSocket* socket : listeners.values(channel)) socket->sendTextMessage(frame);
}
