/*
 * Speaks the client side of WebSocket over plain TCP and passes wss addresses to a QWebSocket. On
 * the TCP path, Open leads to SendHandshake; Read then gathers bytes in `received`, from which
 * ReadHandshake and ReadFrame cut whole pieces. Take joins fragments in `message` and raises
 * onText when the last one is in. Nothing here reconnects: after a close, Open has to be called
 * again.
 */
#include "platform/desktop/network/text_socket.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QWebSocket>

#include "engine/async/background.h"

namespace {

constexpr auto ACCEPT_SUFFIX = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr qsizetype MOST_HEADER_BYTES = 16 * 1024;
constexpr quint8 FINAL = 0x80;
constexpr quint8 MASKED = 0x80;
constexpr int LONGEST_CONTROL = 125;

QByteArray RandomBytes(int count) {
  QByteArray bytes(count, Qt::Uninitialized);
  for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
  return bytes;
}

/// The value of a header in the lines of a reply, without the status line.
QByteArray HeaderOf(const QList<QByteArray>& lines, const QByteArray& name) {
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
      return line.mid(colon + 1).trimmed();
    }
  }
  return {};
}

}  // namespace

TextSocket::TextSocket() {
  connect(&tcp, &QTcpSocket::connected, this, &TextSocket::SendHandshake);
  connect(&tcp, &QTcpSocket::readyRead, this, &TextSocket::Read);
}

TextSocket::~TextSocket() {
  // The sockets are destroyed after this body, and a signal they send while closing must not reach
  // a half-destroyed object.
  tcp.disconnect();
  if (secure) secure->disconnect();
}

void TextSocket::Open(const QNetworkRequest& next) {
  if (next.url().scheme() == "wss") return OpenSecure(next);
  if (tcp.state() != QAbstractSocket::UnconnectedState) return;
  request = next;
  isUpgraded = false;
  // Bytes left from an earlier connection would be read as the start of the new reply.
  received.clear();
  message.clear();
  tcp.connectToHost(next.url().host(), next.url().port(80));
}

bool TextSocket::IsClosed() const {
  if (secure) return secure->state() == QAbstractSocket::UnconnectedState;
  // While the TLS library loads there is no secure socket yet, but an Open is already under way.
  return !isLoadingTls && tcp.state() == QAbstractSocket::UnconnectedState;
}

void TextSocket::OpenSecure(const QNetworkRequest& next) {
  if (secure) {
    if (secure->state() == QAbstractSocket::UnconnectedState) secure->open(next);
    return;
  }
  // A further call during loading is dropped, and the first request is the one opened.
  if (std::exchange(isLoadingTls, true)) return;
  InBackground(&QSslSocket::supportsSsl).Then(this, [this, next](const auto&) {
    secure = std::make_unique<QWebSocket>();
    connect(secure.get(), &QWebSocket::textMessageReceived, this, [this](const QString& text) { onText.Raise(text); });
    OpenSecure(next);
  });
}

void TextSocket::SendHandshake() {
  const QUrl url = request.url();
  key = RandomBytes(16).toBase64();
  QByteArray head = "GET " + (url.path(QUrl::FullyEncoded).isEmpty() ? "/" : url.path(QUrl::FullyEncoded)).toUtf8();
  if (url.hasQuery()) head += '?' + url.query(QUrl::FullyEncoded).toUtf8();
  head += " HTTP/1.1\r\nHost: " + url.host(QUrl::FullyEncoded).toUtf8();
  if (url.port() >= 0) head += ':' + QByteArray::number(url.port());
  head += "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: " + key;
  for (const QByteArray& name : request.rawHeaderList()) head += "\r\n" + name + ": " + request.rawHeader(name);
  tcp.write(head + "\r\n\r\n");
}

void TextSocket::Read() {
  received += tcp.readAll();
  if (!isUpgraded && !ReadHandshake()) return;
  while (tcp.state() == QAbstractSocket::ConnectedState && ReadFrame()) continue;
}

bool TextSocket::ReadHandshake() {
  const qsizetype end = received.indexOf("\r\n\r\n");
  if (end < 0) {
    if (received.size() > MOST_HEADER_BYTES) tcp.abort();
    return false;
  }
  QList<QByteArray> lines = received.left(end).split('\n');
  // Frames may arrive together with the header; they stay in `received`, and Read goes on to them
  // at once.
  received.remove(0, end + 4);
  const QByteArray status = lines.takeFirst();
  const QByteArray accept = QCryptographicHash::hash(key + ACCEPT_SUFFIX, QCryptographicHash::Sha1).toBase64();
  if (!status.startsWith("HTTP/1.1 101") || HeaderOf(lines, "Sec-WebSocket-Accept") != accept) {
    tcp.abort();
    return false;
  }
  return isUpgraded = true;
}

bool TextSocket::ReadFrame() {
  const auto byte = [this](qsizetype at) { return static_cast<quint8>(received[at]); };
  if (received.size() < 2) return false;
  const bool last = byte(0) & FINAL;
  const int opcode = byte(0) & 0x0F;
  const bool masked = byte(1) & MASKED;
  quint64 length = byte(1) & 0x7F;
  // A length of 300 comes as 126 followed by 0x01 0x2C: two length bytes, put together below as 1
  // << 8 | 44.
  const int lengthBytes = length == 126 ? 2 : length == 127 ? 8 : 0;
  qsizetype at = 2 + lengthBytes;
  if (received.size() < at) return false;
  if (lengthBytes > 0) length = 0;
  for (int i = 0; i < lengthBytes; ++i) length = length << 8 | byte(2 + i);
  const bool isControl = opcode >= CLOSE;
  // Checked before the payload is awaited, so an oversized frame is not buffered first. Fragments
  // already in `message` count too, and the bound makes the casts to qsizetype below fit.
  if (length > quint64(MOST_BYTES - message.size()) || (isControl && (length > LONGEST_CONTROL || !last))) {
    tcp.abort();
    return false;
  }
  const qsizetype mask = at;
  at += masked ? 4 : 0;
  // Nothing has been removed yet, so the next read parses the same header again.
  if (received.size() < at + qsizetype(length)) return false;
  QByteArray payload = received.mid(at, qsizetype(length));
  for (qsizetype i = 0; masked && i < payload.size(); ++i) payload[i] = char(payload[i] ^ received[mask + i % 4]);
  received.remove(0, at + qsizetype(length));
  Take(opcode, last, payload);
  return true;
}

void TextSocket::Take(int opcode, bool last, const QByteArray& payload) {
  // Control frames may come between the fragments of a message, so they are handled without
  // touching `message`.
  if (opcode == PING) return Send(PONG, payload);
  if (opcode == CLOSE) {
    // Echoes the two-byte status code without the reason text; disconnectFromHost still sends what
    // is waiting to be written.
    Send(CLOSE, payload.left(2));
    return tcp.disconnectFromHost();
  }
  if (opcode == PONG) return;
  if (opcode != CONTINUATION) {
    message.clear();
    // Continuations keep the kind set by the first frame.
    isText = opcode == TEXT;
  }
  message += payload;
  if (!last) return;
  if (isText) onText.Raise(QString::fromUtf8(message));
  message.clear();
}

// What the client sends is masked, and is only ever a short control frame.
void TextSocket::Send(int opcode, const QByteArray& payload) {
  const QByteArray mask = RandomBytes(4);
  QByteArray frame;
  frame += char(FINAL | opcode);
  // The size fits beside the mask bit because ReadFrame lets no control payload exceed 125 bytes.
  frame += char(MASKED | payload.size());
  frame += mask;
  for (qsizetype i = 0; i < payload.size(); ++i) frame += char(payload[i] ^ mask[i % 4]);
  tcp.write(frame);
}
