/*
 * Writes raw HTTP to the server to test what Qt's own client would not send: wrong lengths, bodies
 * that stop halfway, chunks, and several requests in one go. Post and Chunk build the bytes,
 * RawClient sends them and cuts the answers out of the stream. The tests look at the status, at
 * whether the connection is closed afterwards, and in the database at which requests were really
 * carried out. Requests on one connection are answered in order, which several tests depend on.
 */
#include <QFile>
#include <QTcpSocket>

#include "http_test.h"
#include "model/media.h"
#include "net/http_connection.h"

using testing::StartsWith;

namespace {

/// A client that writes HTTP by hand, to send what a well-behaved one would not.
class RawClient {
 public:
  explicit RawClient(const QString& origin) {
    socket.connectToHost(QHostAddress::LocalHost, QUrl(origin).port());
    EXPECT_TRUE(QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5'000));
  }

  // Returns itself so that an answer can be read in the same expression. What flush cannot hand
  // over at once is written later, while Answer runs the event loop.
  RawClient& Send(const QByteArray& bytes) {
    socket.write(bytes);
    socket.flush();
    return *this;
  }

  /// The status line of the next answer, with its body after a space; empty when none comes in time.
  QByteArray Answer(int milliseconds = 5'000) {
    qsizetype end = -1;
    qsizetype length = 0;
    // Called again and again until one complete answer is there. It adds new bytes, looks for the
    // empty line that ends the head, and then waits for as many bytes of body as the head
    // announces, or none without a length. The head is lowered because header names may come in
    // any case; 16 is the length of "content-length: ".
    const auto whole = [&] {
      received += socket.readAll();
      end = received.indexOf("\r\n\r\n");
      if (end < 0) return false;
      const QByteArray head = received.left(end).toLower();
      const qsizetype at = head.indexOf("content-length: ");
      length = at < 0 ? 0 : head.mid(at + 16, head.indexOf('\r', at) - at - 16).toLongLong();
      return received.size() >= end + 4 + length;
    };
    if (!QTest::qWaitFor(whole, milliseconds)) return {};
    // "HTTP/1.1 200 OK" with the body "hi" becomes "HTTP/1.1 200 OK hi". Without a body the space
    // remains at the end, which is why the expected texts have one.
    const QByteArray answer = received.left(received.indexOf('\r')) + ' ' + received.mid(end + 4, length);
    // Takes away just this answer, as the next one may already have arrived behind it.
    received.remove(0, end + 4 + length);
    return answer;
  }

  /// Whether the server has closed the connection.
  bool IsClosed() {
    return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5'000);
  }

  QTcpSocket socket;
  QByteArray received;
};

QByteArray Post(const QString& path, const QString& token, const QByteArray& more) {
  // Each line in `more` must bring its own line break, because the one added after it makes the
  // empty line that ends the head.
  return "POST /v1" + path.toLatin1() + " HTTP/1.1\r\nHost: here\r\nAuthorization: Bearer " + token.toLatin1() +
         "\r\nContent-Type: application/json\r\n" + more + "\r\n";
}

// The size is written in hex, so 64 KiB is announced as 10000. Empty bytes would give the chunk
// that ends the body.
QByteArray Chunk(const QByteArray& bytes) { return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n"; }

}  // namespace

class RequestTest : public HttpTest {};

TEST_F(RequestTest, ABodyOverItsLimitIsRefusedBeforeItIsSent) {
  // No body is sent, so each answer has to come from the head alone. The rows also fix which check
  // wins: without a sign-in the answer is 401 however large the body, and a guest's upload is 403
  // although its size would do.
  const struct {
    const char* path;
    Person who;
    QByteArray headers;
    const char* answer;
  } cases[] = {
      {"/Feedback", guest, "Content-Length: 1000001\r\n", "HTTP/1.1 413"},
      {"/Feedback", guest, "Content-Length: 800000000\r\n", "HTTP/1.1 413"},
      {"/Feedback", guest, "Content-Length: 999999999999999999\r\n", "HTTP/1.1 413"},
      {"/Feedback", {}, "Content-Length: 800000000\r\n", "HTTP/1.1 401"},
      {"/Attachments", guest, "Content-Length: 1000\r\n", "HTTP/1.1 403"},
      {"/Nowhere", ada, "Content-Length: 1000\r\n", "HTTP/1.1 404"},
      {"/Me/Avatar", ada, "Content-Type: image/jpeg\r\nContent-Length: 4000001\r\n", "HTTP/1.1 413"},
      {"/Me/Avatar", ada, "Content-Type: video/mp4\r\nContent-Length: 4000001\r\n", "HTTP/1.1 413"},
      {"/Attachments", ada, "Content-Type: image/jpeg\r\nContent-Length: 4000001\r\n", "HTTP/1.1 413"},
      {"/Attachments", ada, "Content-Type: video/mp4\r\nContent-Length: 100000001\r\n", "HTTP/1.1 413"},
      {"/Feedback", guest, "Content-Length: 16\r\nContent-Length: 17\r\n", "HTTP/1.1 400"},
      {"/Feedback", guest, "Content-Length: 16, 17\r\n", "HTTP/1.1 400"},
      {"/Feedback", guest, "Content-Length: -1\r\n", "HTTP/1.1 400"},
      {"/Feedback", guest, "Content-Length: 16\r\nTransfer-Encoding: chunked\r\n", "HTTP/1.1 400"},
      {"/Feedback", guest, "Transfer-Encoding: gzip, chunked\r\n", "HTTP/1.1 501"},
      {"/Feedback", guest, "X-Long: " + QByteArray(70'000, 'x') + "\r\n", "HTTP/1.1 431"},
  };
  for (const auto& [path, who, headers, answer] : cases) {
    RawClient client(backend.origin);
    EXPECT_THAT(client.Send(Post(path, who.token, headers)).Answer().toStdString(), StartsWith(answer))
        << path << ' ' << headers.left(80).constData();
    // The server has to hang up after a refusal: it could not tell a body that still arrives from
    // the next request.
    EXPECT_TRUE(client.IsClosed()) << path;
  }
}

TEST_F(RequestTest, AChunkedBodyIsReadOnlyUpToItsLimit) {
  RawClient client(backend.origin);
  client.Send(Post("/Feedback", guest.token, "Transfer-Encoding: chunked\r\n"));
  const QByteArray chunk(64 * 1024, ' ');
  // Runs until the total is past the limit and never sends the closing chunk, so the refusal must
  // come before the body has ended.
  for (qsizetype sent = 0; sent <= Limit::BODY_BYTES; sent += chunk.size()) client.Send(Chunk(chunk));
  EXPECT_THAT(client.Answer().toStdString(), StartsWith("HTTP/1.1 413"));
  EXPECT_TRUE(client.IsClosed());

  RawClient huge(backend.origin);
  // Announces 2^60 - 1 bytes and sends none of them. The size alone must be refused, without
  // waiting and without overflowing when it is added to what was read.
  huge.Send(Post("/Feedback", guest.token, "Transfer-Encoding: chunked\r\n") + "fffffffffffffff\r\n");
  EXPECT_THAT(huge.Answer().toStdString(), StartsWith("HTTP/1.1 413"));
}

TEST_F(RequestTest, ABodyWithinItsLimitArrivesInAnyForm) {
  const QByteArray feedback = R"({"text": "Nice app"})";
  const QByteArray length = "Content-Length: " + QByteArray::number(feedback.size()) + "\r\n";
  RawClient client(backend.origin);
  // The body is split in the middle of a word, and a trailer follows the last chunk. If any of it
  // were left unread, the next request on this connection would be garbled.
  client.Send(Post("/Feedback", guest.token, "Transfer-Encoding: chunked\r\n") + Chunk(feedback.left(5)) +
              Chunk(feedback.mid(5)) + "0\r\nX-Trailer: dropped\r\n\r\n");
  EXPECT_EQ(client.Answer(), "HTTP/1.1 200 OK ");
  // The same length given twice is accepted, unlike two different ones.
  client.Send(Post("/Feedback", guest.token, length + length) + feedback);
  EXPECT_EQ(client.Answer(), "HTTP/1.1 200 OK ");
  // The client holds the body back until the server asks for it, so the interim answer must come
  // before any of it is sent.
  client.Send(Post("/Feedback", guest.token, length + "Expect: 100-continue\r\n"));
  EXPECT_EQ(client.Answer(), "HTTP/1.1 100 Continue ");
  // The rest of the body and two more requests arrive together. Three answers show that the server
  // stops reading the body at its exact end.
  client.Send(feedback + "GET /v1/Systems HTTP/1.1\r\n\r\nGET /v1/Systems HTTP/1.1\r\n\r\n");
  for (int answer = 0; answer < 3; ++answer) EXPECT_EQ(client.Answer(), "HTTP/1.1 200 OK ");
  EXPECT_EQ(backend.db.Number("SELECT count(*) FROM journal WHERE kind = 'feedback'"), 3);
}

TEST_F(RequestTest, ARequestThatStopsArrivingIsGivenUp) {
  const QByteArray head = Post("/Feedback", guest.token, "Content-Length: 100\r\n");
  RawClient body(backend.origin);
  // The three clients stall at different points: in a body of known length, in a chunk that
  // promises 16 bytes and brings 4, and in the head itself.
  body.Send(head + "{\"text\": ");
  RawClient chunks(backend.origin);
  chunks.Send(Post("/Feedback", guest.token, "Transfer-Encoding: chunked\r\n") + "10\r\n{\"te");
  RawClient line(backend.origin);
  line.Send(head.left(30));
  EXPECT_EQ(Fetch(ada, "GET /Me").status, 200) << "others are answered meanwhile";
  // The pauses of all three run at the same time, so the later clients add little to the wait. The
  // extra five seconds leave room for a slow machine.
  const int late = HttpConnection::LONGEST_PAUSE_MS + 5'000;
  for (RawClient* client : {&body, &chunks, &line}) {
    EXPECT_THAT(client->Answer(late).toStdString(), StartsWith("HTTP/1.1 408"));
    EXPECT_TRUE(client->IsClosed());
  }
}

TEST_F(RequestTest, RequestsBehindAnswersThatAreNotReadWait) {
  const QByteArray video(512 * 1024, 'v');
  // Written straight into the media folder, which avoids an upload and gives the file a known
  // name.
  QFile file(MediaFolder(backend.settings.dataDir) + "/0123abcd.mp4");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(video) == video.size());
  file.close();
  const QByteArray feedback = R"({"text": "Nice app"})";
  const int videos = 24;
  RawClient client(backend.origin);
  // Reads nothing for now, so that the answers fill what the system holds for them.
  client.socket.setReadBufferSize(4096);
  // The answers come to 24 times 512 KiB, or 12 MiB, meant to be more than the system buffers for
  // a client that does not read. The feedback stands last, so its entry in the journal shows
  // whether the server ran ahead.
  client.Send(QByteArray("GET /media/0123abcd.mp4 HTTP/1.1\r\n\r\n").repeated(videos) +
              Post("/Feedback", guest.token, "Content-Length: " + QByteArray::number(feedback.size()) + "\r\n") +
              feedback);
  // Gives the server time to make the mistake; a count taken at once would be 0 in any case.
  QTest::qWait(2'000);
  EXPECT_EQ(backend.db.Number("SELECT count(*) FROM journal WHERE kind = 'feedback'"), 0)
      << "the server took the request behind every answer that waits for the client";
  // Zero lifts the limit, so the answers can flow and the server can go on to the requests that
  // waited.
  client.socket.setReadBufferSize(0);
  // Stops at the first wrong answer, since each missing one would otherwise cost the full five
  // seconds.
  for (int answer = 0; answer < videos; ++answer) ASSERT_EQ(client.Answer(), "HTTP/1.1 200 OK " + video) << answer;
  EXPECT_EQ(client.Answer(), "HTTP/1.1 200 OK ");
  EXPECT_EQ(backend.db.Number("SELECT count(*) FROM journal WHERE kind = 'feedback'"), 1);
}
