#pragma once

#include <QNetworkRequest>
#include <chrono>

class QWebSocket;

/// What a WebSocket's peer may cost the app before the socket is aborted.
struct SocketLimits {
  /// From `open` until the upgrade is done, the TCP connection and TLS included: a peer that answers nothing, or half
  /// a header, would otherwise hold the socket for as long as the system lets a connection hang.
  std::chrono::milliseconds opening{10'000};
  /// What may wait to be sent. Qt answers every ping itself, so a peer that pings and reads nothing would fill memory.
  qint64 mostQueued = 2 << 20;
  /// What the answer to the upgrade may take, which Qt holds until the answer has ended.
  qint64 mostHeader = 64 * 1024;
  /// The longest frame or message taken.
  qint64 mostReceived = 1 << 20;
};

/// Opens the socket and aborts it, so that it turns unconnected, when its peer goes past the limits.
void OpenWithin(QWebSocket& socket, const QNetworkRequest& request, const SocketLimits& limits = {});
