#pragma once

#include <QMultiHash>
#include <QObject>

class QWebSocket;

/// The sockets on which apps wait for their pushes.
class PushHub : public QObject {
 public:
  void Accept(QWebSocket* socket, const QString& channel);
  /// A push for a channel that nobody listens on is dropped.
  void Send(const QString& channel, const QString& frame) const;

 private:
  QMultiHash<QString, QWebSocket*> listeners;
};
