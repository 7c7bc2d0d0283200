#pragma once

#include <QTcpServer>
#include <QWebSocketServer>

#include "net/http_connection.h"
#include "net/live_relay.h"
#include "net/push_hub.h"

class Backend;
struct Delivery;

/// Puts a backend on a loopback port: the API, the files and both WebSockets.
class Server : public QObject, private HttpService {
 public:
  /// Throws when the port of the backend's settings cannot be had.
  explicit Server(Backend& backend);
  ~Server() override;

 private:
  Admission Admit(const Request& head) override;
  void Answer(const Request& request, std::function<void(const Response&)> reply) override;
  bool TakesWebSocket(const Request& head) override;
  void TakeWebSocket(QTcpSocket* socket) override;
  void AcceptConnections();
  void AcceptWebSockets();
  void Deliver(const Delivery& delivery) const;

  Backend& backend;
  QTcpServer listener;
  QWebSocketServer webSockets;
  PushHub pushHub;
  LiveRelay liveRelay;
};

/// Writes a line to the console at once.
void Say(const QString& line);
