#pragma once

#include <QMultiHash>
#include <QObject>

class Database;
class QWebSocket;

/// The sockets on which apps wait for their pushes. A device proves its channel with the key that the channel is the
/// digest of, which it never sends elsewhere: the channel itself, which the app registers and may keep in the clear,
/// opens nothing.
class PushHub : public QObject {
 public:
  explicit PushHub(Database& db) : db(db) {}

  /// The channel of a device's key: the SHA-256 of its UTF-8, in lower-case hex.
  static QString ChannelOf(const QString& key);

  /// Listens with the socket on the channel of the key in its "Authorization: Bearer" header; closes it when that
  /// is missing or names a channel that no device has registered.
  void Accept(QWebSocket* socket);
  /// A push for a channel that nobody listens on is dropped.
  void Send(const QString& channel, const QString& frame) const;

 private:
  Database& db;
  QMultiHash<QString, QWebSocket*> listeners;
};
