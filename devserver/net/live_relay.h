#pragma once

#include <QObject>

#include "api/messages.h"

class Database;
class QWebSocket;

/// Passes the frames of each broadcast's host on to its audience, and tells everyone who comes and goes.
class LiveRelay : public QObject {
 public:
  explicit LiveRelay(Database& db) : db(db) {}

  /// Closes the socket unless the query holds the token of a running broadcast for the role that it names.
  void Accept(QWebSocket* socket, const Parameters& query);

 private:
  struct Participant {
    QWebSocket* socket;
    quint32 uid;
    bool isHost;
  };

  std::optional<Participant> Admit(QWebSocket* socket, const Parameters& query);
  void Enter(const QString& channel, const Participant& newcomer);
  void Leave(const QString& channel, const Participant& leaver);
  void Relay(const QString& channel, const QByteArray& frame) const;
  static void Tell(const Participant& listener, const char* event, const Participant& subject);

  Database& db;
  QHash<QString, QList<Participant>> channels;
  quint32 lastViewerUid = 0;
};
