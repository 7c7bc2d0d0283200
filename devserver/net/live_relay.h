#pragma once

#include <QObject>
#include <QTimer>

#include "api/messages.h"

class Database;
class Row;
class QWebSocket;

/// Passes the frames of each broadcast's host on to its audience, and tells everyone who comes and goes. A broadcast
/// with a loop has the server as its host, who is there for every viewer and sends the loop's pictures while anyone
/// watches.
class LiveRelay : public QObject {
 public:
  explicit LiveRelay(Database& db);

  /// Closes the socket unless the query holds the token of a running broadcast for the role that it names.
  void Accept(QWebSocket* socket, const Parameters& query);

 private:
  struct Participant {
    QWebSocket* socket;
    quint32 uid;
    bool isHost;
  };

  /// The server as the host of a looped broadcast.
  struct Loop {
    quint32 uid;
    QList<QByteArray> pictures;
  };

  std::optional<Participant> Admit(QWebSocket* socket, const Parameters& query);
  void StartLoop(const QString& channel, const Row& broadcast);
  void PlayLoops();
  void Enter(const QString& channel, const Participant& newcomer);
  void Leave(const QString& channel, const Participant& leaver);
  void Relay(const QString& channel, const QByteArray& frame) const;
  static void Tell(const Participant& listener, const char* event, const Participant& subject);

  Database& db;
  QHash<QString, QList<Participant>> channels;
  /// The looped broadcasts that someone watches, and the timer that plays them.
  QHash<QString, Loop> loops;
  QTimer loopTimer;
  /// Drawing takes a while, so each picture is drawn once.
  QHash<QString, QList<QByteArray>> drawnLoops;
  int loopFrame = 0;
  quint32 lastViewerUid = 0;
};
