/*
 * Listens on the loopback address and shares out what arrives. Each TCP socket gets an
 * `HttpConnection`, which calls back through `HttpService` to have a request admitted and
 * answered, or to hand a socket over to `webSockets`. Once that has shaken hands,
 * `AcceptWebSockets` passes the socket to the push hub or the live relay by its path. The backend
 * in turn sends its deliveries through the callback set here.
 */
#include "net/server.h"

#include <QTcpSocket>
#include <QWebSocket>
#include <iostream>

#include "backend.h"
#include "net/static_files.h"

namespace {

const QString PUSH_PATH = "/push";
const QString LIVE_PATH = "/live";
/// A WebSocket's message is read whole before it is looked at. A device sends nothing; a host sends pictures.
constexpr qint64 LARGEST_PUSH_MESSAGE = 64 * 1024;
constexpr qint64 LARGEST_LIVE_MESSAGE = 4'000'000;

}  // namespace

Server::Server(Backend& backend)
    : backend(backend),
      webSockets("tirvo-devserver", QWebSocketServer::NonSecureMode),
      pushHub(backend.db),
      liveRelay(backend.db) {
  if (!listener.listen(QHostAddress::LocalHost, backend.settings.port))
    throw std::runtime_error("Cannot listen on port " + std::to_string(backend.settings.port));
  // The port is asked of the listener, because a setting of 0 lets the system choose one.
  backend.origin = QString("http://127.0.0.1:%1").arg(listener.serverPort());
  backend.deliver = [this](const Delivery& delivery) { Deliver(delivery); };
  connect(&listener, &QTcpServer::newConnection, this, &Server::AcceptConnections);
  connect(&webSockets, &QWebSocketServer::newConnection, this, &Server::AcceptWebSockets);
}

// The callback holds `this`, and the backend outlives the server.
Server::~Server() { backend.deliver = nullptr; }

Admission Server::Admit(const Request& head) {
  if (IsFile(head)) return {.largestBody = Limit::BODY_BYTES};
  return backend.Admit(head);
}

void Server::Answer(const Request& request, std::function<void(const Response&)> reply) {
  // Request and reply are captured by copy, as the backend may answer after this call has
  // returned.
  const auto logged = [this, request, reply](const Response& response) {
    // Without the query, which may hold secrets.
    if (backend.settings.logRequests)
      Say(request.method + " " + request.url.path() + " " + QString::number(response.status));
    reply(response);
  };
  if (const std::optional<Response> file = ServeFile(request, backend.settings, backend.world)) return logged(*file);
  backend.Answer(request, logged);
}

bool Server::TakesWebSocket(const Request& head) {
  return head.url.path() == PUSH_PATH || head.url.path() == LIVE_PATH;
}

// `webSockets` never listens on a port itself; it gets its sockets only from here.
void Server::TakeWebSocket(QTcpSocket* socket) { webSockets.handleConnection(socket); }

void Server::AcceptConnections() {
  while (QTcpSocket* socket = listener.nextPendingConnection()) new HttpConnection(socket, *this);
}

void Server::AcceptWebSockets() {
  while (QWebSocket* socket = webSockets.nextPendingConnection()) {
    socket->setParent(this);
    // The hub and the relay connect to this signal later and so run after it; `deleteLater` keeps
    // the socket alive for them.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    const bool isPush = socket->requestUrl().path() == PUSH_PATH;
    socket->setMaxAllowedIncomingFrameSize(isPush ? LARGEST_PUSH_MESSAGE : LARGEST_LIVE_MESSAGE);
    socket->setMaxAllowedIncomingMessageSize(isPush ? LARGEST_PUSH_MESSAGE : LARGEST_LIVE_MESSAGE);
    if (isPush) {
      pushHub.Accept(socket);
      continue;
    }
    try {
      liveRelay.Accept(socket, ParseQuery(socket->requestUrl()));
    } catch (const ApiError&) {
      // An exception must not escape into Qt's event loop, so a bad query ends here.
      socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "Bad query");
    }
  }
}

void Server::Deliver(const Delivery& delivery) const {
  // For a push the recipient is a channel; any other delivery is printed on the console.
  if (delivery.kind == Delivery::Kind::Push) return pushHub.Send(delivery.recipient, delivery.text);
  Say("to " + delivery.recipient + ": " + delivery.text);
}

void Say(const QString& line) { std::cout << line.toStdString() << std::endl; }
