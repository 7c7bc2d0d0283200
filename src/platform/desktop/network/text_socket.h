#pragma once

#include <QNetworkRequest>
#include <QTcpSocket>
#include <memory>

#include "engine/base/event.h"

class QWebSocket;

/// A WebSocket on which the server sends text. Qt's socket loads the TLS library as it is made, whatever the address,
/// which costs the start 4 MB and some time: so a ws:// address is spoken here over TCP, and only a wss:// one through
/// Qt's socket, made once that library has been loaded off the main thread.
class TextSocket : public QObject {
 public:
  /// The longest message taken; a longer one closes the socket.
  static constexpr qsizetype MOST_BYTES = 1 << 20;

  TextSocket();
  ~TextSocket() override;

  /// Connects, unless the socket is connected or on its way.
  void Open(const QNetworkRequest& request);
  bool IsClosed() const;

  Event<QString> onText;

 private:
  enum Opcode { CONTINUATION = 0, TEXT = 1, CLOSE = 8, PING = 9, PONG = 10 };

  void OpenSecure(const QNetworkRequest& request);
  void SendHandshake();
  void Read();
  bool ReadHandshake();
  /// Takes one whole frame off what has arrived; false when none is whole yet.
  bool ReadFrame();
  void Take(int opcode, bool last, const QByteArray& payload);
  void Send(int opcode, const QByteArray& payload);

  QTcpSocket tcp;
  std::unique_ptr<QWebSocket> secure;
  bool isLoadingTls = false;
  QNetworkRequest request;
  QByteArray key;
  bool isUpgraded = false;
  QByteArray received;
  QByteArray message;
  /// Whether the message in hand is text, which alone is told.
  bool isText = false;
};
