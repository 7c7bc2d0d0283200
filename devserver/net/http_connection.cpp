#include "net/http_connection.h"

#include <sys/socket.h>
#include <QPointer>
#include <QTcpSocket>

#include "base/errors.h"

namespace {

/// How much of what a client sends waits here; the rest waits in the system, which slows the client down.
constexpr qint64 READ_BUFFER = 1024 * 1024;
/// How much of its answers a client may leave unread before its next request waits: a client that sends requests
/// behind one another and reads nothing would otherwise pile up every answer here.
constexpr qint64 UNREAD_ANSWERS = 1024 * 1024;
const QByteArray BLANK_LINE = "\r\n\r\n";

void Drop(QTcpSocket* socket) {
  socket->abort();
  socket->deleteLater();
}

}  // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, HttpService& service)
    : QObject(socket), socket(socket), service(service) {
  socket->setReadBufferSize(READ_BUFFER);
  socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
  pause.setSingleShot(true);
  pause.setInterval(LONGEST_PAUSE_MS);
  connect(&pause, &QTimer::timeout, this, &HttpConnection::TimeOut);
  connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::Read);
  connect(socket, &QTcpSocket::bytesWritten, this, [this] {
    if (stage == Stage::Closing && this->socket->bytesToWrite() == 0) HalfClose();
    if (stage == Stage::Head && this->socket->bytesToWrite() <= UNREAD_ANSWERS) Read();
  });
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  Read();
}

void HttpConnection::Read() {
  if (stage == Stage::Closing || stage == Stage::Lingering) {
    socket->skip(socket->bytesAvailable());
    if (stage == Stage::Lingering) pause.start();
    return;
  }
  try {
    while (socket->bytesAvailable() > 0 && Step()) {
    }
  } catch (const ApiError& error) {
    Refuse(Response::Error(error.status, error.what()));
  }
}

bool HttpConnection::Step() {
  if (stage == Stage::Answering) return false;
  if (stage == Stage::Head && socket->bytesToWrite() > UNREAD_ANSWERS) return false;
  if (!started.isValid()) started.start();
  if (started.elapsed() > LONGEST_REQUEST_MS) throw ApiError(408, "The request took too long");
  pause.start();
  switch (stage) {
    case Stage::Head: return ReadHead();
    case Stage::Body: return ReadBody();
    case Stage::ChunkData: return ReadChunkData();
    default: return ReadChunkLine();
  }
}

bool HttpConnection::ReadHead() {
  const QByteArray peeked = socket->peek(LONGEST_HEAD);
  const qsizetype end = peeked.indexOf(BLANK_LINE);
  if (end < 0) {
    if (peeked.size() >= LONGEST_HEAD) throw ApiError(431, "The head of the request is too long");
    return false;
  }
  head = ParseHead(QByteArrayView(peeked).first(end + 2));
  if (head.request.headers.value("upgrade").toLower() == "websocket") {
    if (!service.TakesWebSocket(head.request)) throw NotFound("No such socket");
    HandOver();
    return false;
  }
  socket->skip(end + BLANK_LINE.size());
  const Admission admission = service.Admit(head.request);
  if (admission.refusal) {
    Refuse(*admission.refusal);
    return false;
  }
  largestBody = admission.largestBody;
  if (head.length > largestBody) throw TooLarge("The body is too large");
  if (!head.chunked && head.length == 0) {
    Answer();
    return true;
  }
  if (head.expectsContinue) socket->write("HTTP/1.1 100 Continue\r\n\r\n");
  remaining = head.length;
  stage = head.chunked ? Stage::ChunkSize : Stage::Body;
  return true;
}

void HttpConnection::HandOver() {
  // The WebSocket server reads the head itself and owns the socket from now on, so this connection lets go of both
  // first. It also looks at what is waiting on its own: a second look, once it has turned a socket away and closed
  // it, warns on the console each time.
  socket->disconnect();
  socket->setReadBufferSize(0);
  pause.stop();
  setParent(nullptr);
  deleteLater();
  service.TakeWebSocket(socket);
}

bool HttpConnection::ReadBody() {
  Take(remaining);
  if (remaining > 0) return false;
  Answer();
  return true;
}

bool HttpConnection::ReadChunkLine() {
  if (!socket->canReadLine()) {
    if (socket->bytesAvailable() > LONGEST_CHUNK_LINE) throw BadRequest("A chunk of the body is malformed");
    return false;
  }
  QByteArray line = socket->readLine(LONGEST_CHUNK_LINE);
  if (!line.endsWith("\r\n")) throw BadRequest("A chunk of the body is malformed");
  line.chop(2);
  if (stage == Stage::ChunkSize) {
    remaining = ParseChunkSize(line);
    if (remaining > largestBody - head.request.body.size()) throw TooLarge("The body is too large");
    stage = remaining > 0 ? Stage::ChunkData : Stage::Trailer;
    // The trailer's fields are read and dropped, as many as fit in a head.
    if (remaining == 0) remaining = LONGEST_HEAD;
  } else if (stage == Stage::ChunkEnd) {
    if (!line.isEmpty()) throw BadRequest("A chunk of the body is malformed");
    stage = Stage::ChunkSize;
  } else if (line.isEmpty()) {
    Answer();
  } else if ((remaining -= line.size()) < 0) {
    throw ApiError(431, "The head of the request is too long");
  }
  return true;
}

bool HttpConnection::ReadChunkData() {
  Take(remaining);
  if (remaining > 0) return false;
  stage = Stage::ChunkEnd;
  return true;
}

void HttpConnection::Take(qint64 most) {
  const QByteArray bytes = socket->read(std::min(most, socket->bytesAvailable()));
  head.request.body += bytes;
  remaining -= bytes.size();
}

void HttpConnection::Answer() {
  stage = Stage::Answering;
  pause.stop();
  const bool keepAlive = head.keepAlive;
  service.Answer(head.request, [connection = QPointer(this), keepAlive](const Response& response) {
    if (connection) connection->Reply(response, keepAlive);
  });
}

void HttpConnection::Reply(const Response& response, bool keepAlive) {
  const bool withBody = head.request.method != "HEAD";
  socket->write(WriteHead(response, response.body.size(), keepAlive));
  if (withBody) socket->write(response.body);
  head = {};
  started.invalidate();
  pause.stop();
  if (!keepAlive) return Close();
  stage = Stage::Head;
  // A request sent behind this one is read on the next turn, so that many never nest.
  QMetaObject::invokeMethod(this, &HttpConnection::Read, Qt::QueuedConnection);
}

void HttpConnection::Refuse(const Response& response) {
  if (stage == Stage::Closing || stage == Stage::Lingering) return;
  Reply(response, false);
}

void HttpConnection::Close() {
  stage = Stage::Closing;
  socket->skip(socket->bytesAvailable());
  pause.start(LONGEST_REQUEST_MS);
  socket->flush();
  if (socket->bytesToWrite() == 0) HalfClose();
}

void HttpConnection::HalfClose() {
  // Closing at once would throw away the answer if the client is still sending: its system would get a reset.
  // Ending only the sending side lets the client read the answer, and stop.
  ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
  stage = Stage::Lingering;
  pause.start(LINGER_MS);
}

void HttpConnection::TimeOut() {
  if (stage == Stage::Closing || stage == Stage::Lingering) return Drop(socket);
  if (started.isValid()) Refuse(Response::Error(408, "The request took too long"));
}
