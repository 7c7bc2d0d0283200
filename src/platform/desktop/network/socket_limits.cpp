#include "platform/desktop/network/socket_limits.h"

#include <QTimer>
#include <QWebSocket>

namespace {

/// Qt tells of no ping that it answers, but each arrives through the socket that carries the connection: what is
/// queued is looked at whenever it has read something.
void BoundQueue(QWebSocket& socket, qint64 mostQueued) {
  auto* transport = socket.findChild<QAbstractSocket*>();
  if (!transport) return;
  QObject::connect(transport, &QIODevice::readyRead, &socket, [&socket, mostQueued] {
    if (socket.bytesToWrite() > mostQueued) socket.abort();
  });
}

}  // namespace

void OpenWithin(QWebSocket& socket, const QNetworkRequest& request, const SocketLimits& limits) {
  socket.setMaxAllowedIncomingFrameSize(limits.mostReceived);
  socket.setMaxAllowedIncomingMessageSize(limits.mostReceived);
  auto* deadline = new QTimer(&socket);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, &socket, &QWebSocket::abort);
  // Past the answer's limit nothing more is read, and the deadline ends the wait.
  socket.setReadBufferSize(limits.mostHeader);
  QObject::connect(&socket, &QWebSocket::connected, deadline, [&socket, deadline, mostQueued = limits.mostQueued] {
    deadline->stop();
    socket.setReadBufferSize(0);
    BoundQueue(socket, mostQueued);
  });
  deadline->start(limits.opening);
  socket.open(request);
}
