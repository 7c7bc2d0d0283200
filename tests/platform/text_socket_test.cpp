#include <QCryptographicHash>
#include <QFile>
#include <QTcpServer>

#include "platform/desktop/network/text_socket.h"
#include "platform/events.h"

namespace {

/// A server that speaks to one `TextSocket` by hand, byte by byte.
struct SocketTest : testing::Test, QObject {
  void SetUp() override {
    server.listen(QHostAddress::LocalHost);
    socket.onText.Subscribe(this, [this](const QString& text) { texts << text; });
  }

  void Open() {
    QNetworkRequest request(QUrl(QString("ws://127.0.0.1:%1/push?a=1").arg(server.serverPort())));
    request.setRawHeader("Authorization", "Bearer key");
    socket.Open(request);
    ASSERT_TRUE(Eventually([&] { return server.hasPendingConnections(); }));
    peer.reset(server.nextPendingConnection());
    ASSERT_TRUE(Eventually([&] { return Received().contains("\r\n\r\n"); }));
  }
  /// Answers the handshake, rightly or not.
  void Upgrade(bool rightly = true) {
    const QByteArray key = HeaderOf(heard, "Sec-WebSocket-Key: ");
    const QByteArray accept =
        QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
    peer->write(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: " +
        (rightly ? accept : "wrong") + "\r\n\r\n");
    heard.clear();
  }
  QByteArray Received() { return heard += peer->readAll(); }

  static bool IsTlsLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libssl");
  }
  static QByteArray HeaderOf(const QByteArray& head, const QByteArray& name) {
    const qsizetype at = head.indexOf(name) + name.size();
    return head.mid(at, head.indexOf("\r\n", at) - at);
  }
  /// A frame from the server, which is not masked.
  static QByteArray Frame(int opcode, const QByteArray& payload, bool last = true) {
    QByteArray frame(1, char((last ? 0x80 : 0) | opcode));
    frame += char(payload.size());
    return frame + payload;
  }
  /// The payload of a frame from the client, which must be masked.
  static QByteArray Unmasked(const QByteArray& frame) {
    QByteArray payload = frame.mid(6, frame[1] & 0x7F);
    for (qsizetype i = 0; i < payload.size(); ++i) payload[i] = char(payload[i] ^ frame[2 + i % 4]);
    return payload;
  }

  QTcpServer server;
  std::unique_ptr<QTcpSocket> peer;
  QByteArray heard;
  TextSocket socket;
  QStringList texts;
};

TEST_F(SocketTest, ReadsWholeTextsAnswersPingsAndClosesWithoutTheTlsLibrary) {
  const bool wasTlsLoaded = IsTlsLoaded();
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(heard.startsWith("GET /push?a=1 HTTP/1.1\r\n"));
  EXPECT_EQ(HeaderOf(heard, "Host: "), "127.0.0.1:" + QByteArray::number(server.serverPort()));
  EXPECT_EQ(HeaderOf(heard, "Authorization: "), "Bearer key");
  Upgrade();

  // A text in two parts with a ping between them, a binary message, and a second text; all in one go.
  peer->write(Frame(1, "Hel", false) + Frame(9, "are you there") + Frame(0, "lo") + Frame(2, "bytes") +
              Frame(1, "again"));
  ASSERT_TRUE(Eventually([&] { return texts.size() == 2; }));
  EXPECT_EQ(texts, (QStringList{"Hello", "again"}));
  ASSERT_TRUE(Eventually([&] { return Received().size() >= 19; }));
  EXPECT_EQ(quint8(heard[0]), 0x8A);
  EXPECT_EQ(Unmasked(heard), "are you there");

  heard.clear();
  peer->write(Frame(8, "\x03\xe8"));
  ASSERT_TRUE(Eventually([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(quint8(Received()[0]), 0x88);

  EXPECT_EQ(IsTlsLoaded(), wasTlsLoaded);
}

TEST_F(SocketTest, DropsAWrongHandshakeOrAnOverlongMessageAndOpensAgain) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Upgrade(false);
  peer->write(Frame(1, "unheard"));
  ASSERT_TRUE(Eventually([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));

  ASSERT_NO_FATAL_FAILURE(Open());
  Upgrade();
  QByteArray overlong(1, char(0x81));
  overlong += char(127);
  for (const int byte : {0, 0, 0, 0, 0, 0x10, 0, 1}) overlong += char(byte);
  peer->write(overlong);
  ASSERT_TRUE(Eventually([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_TRUE(texts.empty());
}

}  // namespace
