#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/desktop/notifications/socket_push.h"
#include "platform/events.h"
#include "platform/push_device.h"

namespace {

using std::chrono::milliseconds;

/// A server that speaks to the push service by hand, and as badly as it likes. The service's waits are short.
struct HostilePushTest : testing::Test, QObject, PushDevice {
  static constexpr char UPGRADE[] = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n";
  static constexpr PushTiming TIMING{
      .limits = {.opening = milliseconds(300)},
      .firstWait = milliseconds(100),
      .longestWait = milliseconds(800),
      .held = milliseconds(500),
  };

  void SetUp() override {
    server.listen(QHostAddress::LocalHost);
    push.emplace(QString("http://127.0.0.1:%1").arg(server.serverPort()), keys, banner, TIMING);
    push->onMessage.Subscribe(this, [this](const RemoteMessage& message) { messages.push_back(message); });
    push->Start();
  }

  /// Takes the next connection and reads its request; gives the milliseconds since the last one was left.
  qint64 Accept() {
    EXPECT_TRUE(Eventually([&] { return server.hasPendingConnections(); }));
    const qint64 gap = sinceLeft.isValid() ? sinceLeft.elapsed() : -1;
    peer.reset(server.nextPendingConnection());
    heard.clear();
    EXPECT_TRUE(peer && Eventually([&] { return (heard += peer->readAll()).contains("\r\n\r\n"); }));
    return gap;
  }
  void Upgrade(const QByteArray& head = UPGRADE) {
    const QByteArray name = "Sec-WebSocket-Key: ";
    const qsizetype at = heard.indexOf(name) + name.size();
    const QByteArray key = heard.mid(at, heard.indexOf("\r\n", at) - at);
    const QByteArray accept =
        QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
    peer->write(head + "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
  }
  /// Whether the service has dropped the connection; the time until it tries again counts from then.
  bool IsDropped() {
    if (!Eventually([&] { return peer->state() == QAbstractSocket::UnconnectedState; })) return false;
    sinceLeft.start();
    return true;
  }
  void Close() {
    peer->write(Frame(8, "\x03\xe8"));
    peer->disconnectFromHost();
    ASSERT_TRUE(IsDropped());
  }
  /// A frame from the server, which is not masked.
  static QByteArray Frame(int opcode, const QByteArray& payload) {
    return QByteArray(1, char(0x80 | opcode)) + char(payload.size()) + payload;
  }

  QTcpServer server;
  std::unique_ptr<QTcpSocket> peer;
  QByteArray heard;
  QElapsedTimer sinceLeft;
  std::optional<SocketPush> push;
  std::vector<RemoteMessage> messages;
};

TEST_F(HostilePushTest, APeerThatPingsAndReadsNoPongsIsDroppedBeforeTheyPileUp) {
  Accept();
  Upgrade();
  peer->setReadBufferSize(1);  // what it does not read stays with the system, which then holds back the pongs
  QByteArray pings;
  for (int i = 0; i < 512; ++i) pings += Frame(9, QByteArray(125, 'p'));
  QElapsedTimer flooding;
  flooding.start();
  qint64 sent = 0;
  while (peer->state() == QAbstractSocket::ConnectedState && flooding.elapsed() < 15'000) {
    if (peer->bytesToWrite() < 1 << 20) sent += peer->write(pings);
    QTest::qWait(1);
  }
  EXPECT_EQ(peer->state(), QAbstractSocket::UnconnectedState) << sent << " bytes of pings were taken";
  sinceLeft.start();
  EXPECT_GE(Accept(), 0);
}

TEST_F(HostilePushTest, AHandshakeLeftUnansweredOrHalfAnsweredIsGivenUpAndTriedAgain) {
  Accept();
  QElapsedTimer unanswered;
  unanswered.start();
  ASSERT_TRUE(IsDropped());
  EXPECT_GE(unanswered.elapsed(), 250);
  Accept();
  peer->write(QByteArray(UPGRADE).left(40));
  ASSERT_TRUE(IsDropped());
  Accept();
  Upgrade();
  peer->write(Frame(1, R"({"title": "t", "body": "b"})"));
  EXPECT_TRUE(Eventually([&] { return messages.size() == 1; }));
}

TEST_F(HostilePushTest, EachRefusalDoublesTheWaitUntilAConnectionHoldsOrAMemberSignsIn) {
  Accept();
  QList<qint64> gaps;
  for (int refusal = 0; refusal < 4; ++refusal) {
    Upgrade();
    ASSERT_NO_FATAL_FAILURE(Close());
    gaps << Accept();
  }
  // The first waits are 100, 200, 400 and 800 ms, each up to half as long again; a timer may fire a little early.
  for (qsizetype i = 0; i < gaps.size(); ++i) {
    EXPECT_GE(gaps[i], 95 << i) << i;
    EXPECT_LE(gaps[i], (150 << i) + 150) << i;
  }

  Upgrade();
  QTest::qWait(TIMING.held.count() + 100);
  ASSERT_NO_FATAL_FAILURE(Close());
  const qint64 gap = Accept();
  EXPECT_GE(gap, 95);
  EXPECT_LT(gap, 400);

  for (int refusal = 0; refusal < 3; ++refusal) {
    Upgrade();
    ASSERT_NO_FATAL_FAILURE(Close());
    if (refusal < 2) Accept();
  }
  push->Login("ann");  // rather than 800 ms
  EXPECT_LT(Accept(), 400);
}

TEST_F(HostilePushTest, AnAnswerToTheUpgradeThatNeverEndsIsReadOnlyToItsLimit) {
  Accept();
  peer->write("HTTP/1.1 101 Switching Protocols\r\n");
  QByteArray lines;
  for (int i = 0; i < 1000; ++i) lines += "X-Long: " + QByteArray(1000, 'a') + "\r\n";
  qint64 held = 0;  // by the socket under Qt's, which the push service owns
  while (peer->state() == QAbstractSocket::ConnectedState) {
    if (peer->bytesToWrite() < 1 << 20) peer->write(lines);
    QTest::qWait(1);
    for (const auto* transport : push->findChildren<QAbstractSocket*>())
      held = std::max(held, transport->bytesAvailable());
  }
  EXPECT_GT(held, 0);
  EXPECT_LE(held, TIMING.limits.mostHeader);
}

/// What a client must not take from a server: each case drops the connection, and the push that follows is unheard.
TEST_F(HostilePushTest, AServerThatBreaksTheProtocolIsCutOff) {
  const QByteArray push = Frame(1, R"({"title": "t", "body": "b"})");
  const struct {
    const char* name;
    QByteArray head;
    QByteArray bytes;
  } cases[] = {
      {"a 101 without Upgrade", "HTTP/1.1 101 Switching Protocols\r\nConnection: Upgrade\r\n", ""},
      {"reserved bits", UPGRADE, "\xc1\x01x"},
      {"an unknown opcode", UPGRADE, "\x83\x01x"},
      {"a continuation with no message begun", UPGRADE, "\x80\x01x"},
      {"text that is not UTF-8", UPGRADE, "\x81\x02\xff\xfe"},
  };
  for (const auto& fault : cases) {
    Accept();
    Upgrade(fault.head);
    peer->write(fault.bytes + push);
    EXPECT_TRUE(IsDropped()) << fault.name;
    EXPECT_TRUE(messages.empty()) << fault.name;
    messages.clear();
    peer->abort();
  }
}

TEST_F(HostilePushTest, ACloseCodeThatNoPeerMaySendIsAnsweredAsAnError) {
  for (const int code : {0, 1005, 1006, 5000}) {
    Accept();
    Upgrade();
    peer->write(Frame(8, QByteArray(1, char(code >> 8)) + char(code & 0xff)));
    heard.clear();
    ASSERT_TRUE(Eventually([&] { return (heard += peer->readAll()).size() >= 8; })) << code;
    const int answer = (quint8(heard[6] ^ heard[2]) << 8) | quint8(heard[7] ^ heard[3]);
    EXPECT_EQ(answer, 1002) << code;
    peer->abort();
  }
}

}  // namespace
