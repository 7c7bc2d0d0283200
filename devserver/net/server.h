#pragma once

#include <QAbstractHttpServer>

#include "net/live_relay.h"
#include "net/push_hub.h"

class Backend;
struct Delivery;

/// Puts a backend on a loopback port: the API, the files and both WebSockets.
class Server : public QAbstractHttpServer {
 public:
  /// Throws when the port of the backend's settings cannot be had.
  explicit Server(Backend& backend);
  ~Server() override;

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  void AcceptWebSockets();
  void Deliver(const Delivery& delivery) const;
  static void Reply(const QHttpServerRequest& request, QTcpSocket* socket, const Response& response);

  Backend& backend;
  PushHub pushHub;
  LiveRelay liveRelay;
};

/// Writes a line to the console at once.
void Say(const QString& line);
