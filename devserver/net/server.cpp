#include "net/server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpSocket>
#include <QWebSocket>
#include <iostream>

#include "backend.h"
#include "net/static_files.h"

namespace {

const QString PUSH_PATH = "/push";
const QString LIVE_PATH = "/live";

Request Convert(const QHttpServerRequest& http) {
  const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(http.method()));
  Request request{.method = method.toUpper(), .url = http.url(), .body = http.body()};
  for (const auto& [name, value] : http.headers()) request.headers.insert(name.toLower(), value);
  return request;
}

}  // namespace

Server::Server(Backend& backend) : backend(backend), pushHub(backend.db), liveRelay(backend.db) {
  const quint16 port = listen(QHostAddress::LocalHost, backend.settings.port);
  if (port == 0) throw std::runtime_error("Cannot listen on port " + std::to_string(backend.settings.port));
  backend.origin = QString("http://127.0.0.1:%1").arg(port);
  backend.deliver = [this](const Delivery& delivery) { Deliver(delivery); };
  connect(this, &Server::newWebSocketConnection, this, &Server::AcceptWebSockets);
}

Server::~Server() { backend.deliver = nullptr; }

bool Server::handleRequest(const QHttpServerRequest& http, QTcpSocket* socket) {
  socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
  const Request request = Convert(http);
  // Taking an upgrade without answering it lets Qt do the handshake.
  if (request.headers.value("upgrade").toLower() == "websocket") {
    return request.url.path() == PUSH_PATH || request.url.path() == LIVE_PATH;
  }
  const std::optional<Response> file = ServeFile(request, backend.settings, backend.world);
  const Response response = file ? *file : backend.Handle(request);
  // Without the query, which may hold secrets.
  if (backend.settings.logRequests)
    Say(request.method + " " + request.url.path() + " " + QString::number(response.status));
  Reply(http, socket, response);
  return true;
}

void Server::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  Reply(request, socket, Response::Error(404, "No such socket"));
}

void Server::AcceptWebSockets() {
  while (hasPendingWebSocketConnections()) {
    QWebSocket* socket = nextPendingWebSocketConnection().release();
    socket->setParent(this);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->requestUrl().path() == PUSH_PATH) {
      pushHub.Accept(socket);
      continue;
    }
    try {
      liveRelay.Accept(socket, ParseQuery(socket->requestUrl()));
    } catch (const ApiError&) {
      socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "Bad query");
    }
  }
}

void Server::Deliver(const Delivery& delivery) const {
  if (delivery.kind == Delivery::Kind::Push) return pushHub.Send(delivery.recipient, delivery.text);
  Say("to " + delivery.recipient + ": " + delivery.text);
}

void Server::Reply(const QHttpServerRequest& request, QTcpSocket* socket, const Response& response) {
  QHttpServerResponder responder = makeResponder(request, socket);
  responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
  responder.writeHeader("Content-Type", response.contentType);
  responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
  for (const auto& [name, value] : response.headers.asKeyValueRange()) responder.writeHeader(name, value);
  responder.writeBody(request.method() == QHttpServerRequest::Method::Head ? QByteArray() : response.body);
}

void Say(const QString& line) { std::cout << line.toStdString() << std::endl; }
