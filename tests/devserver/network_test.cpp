/*
 * Runs the API behind a real port and talks to it through Qt's HTTP and WebSocket clients.
 * NetworkTest adds the server and Fetch to ApiTest, while Client collects the text and binary
 * messages of one socket. Most tests first change state through the API, then wait until a socket
 * has heard of it or has been closed. Nothing here blocks: each wait runs the event loop, on which
 * the sockets depend. Console captures Qt's messages for the test that demands silence.
 */
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QWebSocket>

#include "api_test_base.h"
#include "net/push_hub.h"
#include "net/server.h"

using testing::ElementsAre;

namespace {

// Polls the condition while Qt's event loop runs, for at most 20 seconds. A plain sleep would stop
// the sockets of this thread from delivering anything.
bool Eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 20'000); }

/// A WebSocket that keeps what it receives.
struct Client {
  // The handlers are connected before the socket opens, so a message sent right after the
  // handshake is not lost. A client that is to be turned away must also get this far: the refusal
  // expected here is a close after the handshake, not a failed handshake.
  explicit Client(const QString& url, const QByteArray& authorization = {}) {
    QObject::connect(&socket, &QWebSocket::connected, [this] { opened = true; });
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { news << ReadJson(text.toUtf8()); });
    QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& frame) { frames << frame; });
    QNetworkRequest request(QUrl(QString(url).replace("http", "ws")));
    if (!authorization.isEmpty()) request.setRawHeader("Authorization", authorization);
    socket.open(request);
    EXPECT_TRUE(Eventually([this] { return opened; }));
  }

  bool Hears(int count) const {
    // At least this many, as more may arrive during one turn of the event loop; tests that need an
    // exact list compare it afterwards.
    return Eventually([&] { return news.size() >= count; });
  }

  bool IsTurnedAway() const {
    // The close is awaited first, because an empty list means nothing while messages may still
    // come.
    return Eventually([this] { return socket.state() == QAbstractSocket::UnconnectedState; }) && news.isEmpty();
  }

  bool opened = false;
  QJsonArray news;
  QList<QByteArray> frames;
  // Declared last and so destroyed first, while the fields its handlers write to still exist.
  QWebSocket socket;
};

/// Keeps what Qt prints while it lives.
class Console {
 public:
  // The handler belongs to the whole process, so the previous one is kept and put back at the end.
  // The lines are static too and may hold those of an earlier Console, hence the clearing.
  Console() : previous(qInstallMessageHandler(&Console::Keep)) { Lines().clear(); }
  ~Console() { qInstallMessageHandler(previous); }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  static QStringList& Lines() {
    // Qt takes a plain function as its handler, with no pointer to an object, so Keep can reach
    // the lines only through something static.
    static QStringList lines;
    return lines;
  }

 private:
  static void Keep(QtMsgType, const QMessageLogContext&, const QString& text) { Lines() << text; }

  QtMessageHandler previous;
};

}  // namespace

/// The same server on a port.
class NetworkTest : public ApiTest {
 protected:
  Response Fetch(const QByteArray& method, const QString& url, const QHash<QByteArray, QByteArray>& headers,
                 const QByteArray& body = {}) {
    QNetworkRequest request{QUrl(url)};
    for (const auto& [name, value] : headers.asKeyValueRange()) request.setRawHeader(name, value);
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    // The status and body are read only after the reply has finished; before that readAll would
    // give just the part that has arrived.
    EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Content-Type"),
            reply->readAll()};
  }

  Server server{backend};
  QNetworkAccessManager network;
};

TEST_F(NetworkTest, AnUploadComesBackWholeOrInRanges) {
  const QByteArray video = Video("start" + QByteArray(5'000'000, 'v') + "end");
  const Response upload =
      Fetch("POST", backend.origin + "/v1/Attachments",
            {{"Authorization", "Bearer " + ada.token.toLatin1()}, {"Content-Type", "video/mp4"}}, video);
  const QJsonValue post =
      Ok(ada, "POST /Walls/" + cafe + "/Posts", QJsonObject{{"attchmentIds", QJsonArray{ReadJson(upload.body)}}});
  const QString url = post["attachments"][0]["url"].toString();
  EXPECT_TRUE(Fetch("GET", url, {}).body == video);
  // Both ends of a range count, so 5-7 is three bytes. An MP4 starts with a four-byte size and
  // then "ftyp" at 4 to 7, which leaves "typ".
  EXPECT_EQ(Fetch("GET", url, {{"Range", "bytes=5-7"}}).body, "typ");
  EXPECT_EQ(Fetch("GET", url, {{"Range", "bytes=-3"}}).body, "end");
  // The last byte has the index size - 3 + 2, so this range still holds three bytes and is
  // answered as partial content. The next one starts at the size itself, one past the end, and
  // cannot be satisfied.
  EXPECT_EQ(Fetch("GET", url, {{"Range", "bytes=" + QByteArray::number(video.size() - 3) + "-"}}).status, 206);
  EXPECT_EQ(Fetch("GET", url, {{"Range", "bytes=" + QByteArray::number(video.size()) + "-"}}).status, 416);
  EXPECT_EQ(Fetch("GET", backend.origin + "/media/..%2Ftirvo.db", {}).status, 404);
}

TEST_F(NetworkTest, ValuesAreDecodedOnceAndADeleteMayHaveABody) {
  const QHash<QByteArray, QByteArray> headers{{"Authorization", "Bearer " + ada.token.toLatin1()},
                                              {"Content-Type", "application/json"}};
  const QString chat = "/Conversations/" + NewChat(ada, {ben.id})["id"].toString();
  const QString url = backend.origin + "/v2.0" + chat;
  // Decoding once turns %2541 into %41; a second pass would make it "A". The plus sign stays a
  // plus sign, while %20 becomes the space, and %D8%B4 is one letter in UTF-8.
  Fetch("POST", url + "/Title?value=a+b%20%26%23%3D%2541%D8%B4", headers);
  Fetch("DELETE", url + "/Members", headers, WriteJson(QJsonArray{ben.id}));
  const QJsonValue changed = ReadJson(Fetch("GET", url, headers).body);
  EXPECT_EQ(changed["title"], QString("a+b &#=%41ش"));
  EXPECT_EQ(changed["usersIds"], QJsonArray{ada.id});
}

TEST_F(NetworkTest, APushReachesOnlyTheDevicesThatHoldTheKeysOfLiveSignIns) {
  // A device registers the channel derived from its key, and the socket then presents the key
  // itself. Knowing the channel is therefore not enough, whether it is sent in the query or as the
  // bearer.
  const QString push = backend.origin + "/push";
  const QString channel = PushHub::ChannelOf("phone key");
  EXPECT_TRUE(Client(push, "Bearer phone key").IsTurnedAway()) << "no device has registered the channel yet";
  const Person phone = SignIn("grant_type=password&password=secret&deviceId=p&username=ben@example.com");
  Ok(phone, "POST /Me/Devices?DeviceType=Android&Channel=" + channel);
  // A key of broken UTF-8 must not pass for the one that has U+FFFD in its place.
  Ok(phone, "POST /Me/Devices?DeviceType=Android&Channel=" + PushHub::ChannelOf(QChar(QChar::ReplacementCharacter)));
  for (const auto& [url, key] :
       {std::pair{push + "?channel=" + channel, QByteArray()}, std::pair{push, "Bearer " + channel.toLatin1()},
        std::pair{push, QByteArray("Bearer made up")}, std::pair{push, QByteArray("Bearer \xFF")}}) {
    EXPECT_TRUE(Client(url, key).IsTurnedAway()) << qPrintable(url) << ' ' << key.constData();
  }

  const Client device(push, "Bearer phone key");
  // This request goes to cy, not to the phone's owner. Had it reached the phone, it would be the
  // first news there instead of the one from cy.
  Ok(ada, "POST /Users/" + cy.id + "/Friendship");
  Ok(cy, "POST /Users/" + ben.id + "/Friendship");
  ASSERT_TRUE(device.Hears(1));
  EXPECT_EQ(device.news[0]["body"], "cy wants to be your friend");
  EXPECT_EQ(device.news[0]["data"]["ActionType"], "100");

  Ok(ben, "POST /Me/Password", QJsonObject{{"oldPassword", "secret"}, {"newPassword", "newer"}});
  Ok(ben, "POST /Me/Devices?DeviceType=Android&Channel=" + PushHub::ChannelOf("laptop key"));
  // Ben's own sign-in outlives his change of password and registers the laptop, which shows below
  // that pushes still flow when the phone stays silent.
  const Client laptop(push, "Bearer laptop key");
  Ok(ada, "POST /Users/" + ben.id + "/Friendship");
  // Waiting for the laptop gives a push to the phone its chance to arrive, so the unchanged count
  // after it carries some weight.
  ASSERT_TRUE(laptop.Hears(1));
  EXPECT_EQ(device.news.size(), 1) << "the phone's sign-in ended with the change of password";
  EXPECT_TRUE(Client(push, "Bearer phone key").IsTurnedAway());
}

TEST_F(NetworkTest, TheServerHostsALoopedBroadcastForEachViewer) {
  const QString post = Publish(ada, cafe, {{"isLiveBroadcast", true}});
  seeder.HostBroadcast(post.section('/', -1), "concert");
  const QJsonValue live = Ok(ben, "GET /Walls/" + cafe + "/LivePosts")["data"][0]["attachments"][0]["live"];
  const QString door = backend.origin + "/live?channel=" + live["channel"].toString() +
                       "&token=" + live["token"].toString() + "&role=audience";
  // The second visit shows that the broadcast goes on after its first viewer has left, and that a
  // newcomer is again told of the host and sent the state of the sound before any picture.
  for (int visit = 0; visit < 2; ++visit) {
    const Client viewer(door);
    ASSERT_TRUE(viewer.Hears(2));
    EXPECT_EQ(
        viewer.news[1],
        QJsonObject({{"event", "userJoined"}, {"uid", live["userId"].toString().toLongLong()}, {"role", "host"}}));
    ASSERT_TRUE(Eventually([&] { return viewer.frames.size() >= 3; }));
    // The user's number as four bytes, highest first. For 258 the hex text "102" is padded to
    // "00000102" and becomes 00 00 01 02; without the padding small numbers would give too few
    // bytes.
    const QByteArray uid =
        QByteArray::fromHex(QByteArray::number(live["userId"].toString().toUInt(), 16).rightJustified(8, '0'));
    EXPECT_EQ(viewer.frames[0], 'a' + uid + '\1') << "the loop has no sound";
    for (const QByteArray& frame : viewer.frames.mid(1)) {
      // One letter and the four bytes of the number make a header of five; the JPEG starts right
      // behind it.
      EXPECT_EQ(frame.left(5), 'P' + uid);
      EXPECT_EQ(QImage::fromData(frame.mid(5), "JPEG").size(), QSize(360, 640));
    }
    EXPECT_NE(viewer.frames[1], viewer.frames[2]) << "the picture moves";
  }
}

TEST_F(NetworkTest, OnlyTheHostIsRelayedAndOnlyWhileTheBroadcastRuns) {
  const QString post = Publish(ada, cafe, {{"isLiveBroadcast", true}});
  const QString broadcasts = "GET /Walls/" + cafe + "/LivePosts";
  const auto door = [&](const Person& who) {
    const QJsonValue live = Ok(who, broadcasts)["data"][0]["attachments"][0]["live"];
    return backend.origin + "/live?channel=" + live["channel"].toString() + "&token=" + live["token"].toString();
  };
  const QString viewersDoor = door(ben);
  EXPECT_TRUE(Client(viewersDoor + "&role=host").IsTurnedAway());
  // The added digit changes the token, which must then open nothing, not even for the audience.
  EXPECT_TRUE(Client(viewersDoor + "0&role=audience").IsTurnedAway());

  Client host(door(ada) + "&role=host");
  const Client viewer(viewersDoor + "&role=audience");
  Client heckler(viewersDoor + "&role=audience");
  heckler.socket.sendBinaryMessage("fake");
  heckler.socket.close();
  // The viewer hears of itself, of the host already there, and of the heckler coming and going.
  // Waiting for all four puts the heckler's frame before the host's, so a relayed "fake" would
  // stand in the list below.
  ASSERT_TRUE(viewer.Hears(4));
  host.socket.sendBinaryMessage("picture");
  host.socket.close();
  ASSERT_TRUE(viewer.Hears(5));
  EXPECT_THAT(viewer.frames, ElementsAre("picture"));
  EXPECT_THAT(Values(viewer.news, "event"), ElementsAre("joined", "userJoined", "userJoined", "userLeft", "userLeft"));
  EXPECT_EQ(viewer.news[4]["role"], "host");

  Ok(ada, "PATCH " + post + "/Live");
  EXPECT_THAT(Listed(ben, broadcasts, "postId"), testing::IsEmpty());
  // This door was handed out while the broadcast ran, so its token has to lose its force when the
  // broadcast ends.
  EXPECT_TRUE(Client(viewersDoor + "&role=audience").IsTurnedAway());
}

TEST_F(NetworkTest, SocketsTurnedAwayLeaveTheConsoleQuiet) {
  const Console console;
  for (int visit = 0; visit < 5; ++visit) {
    EXPECT_TRUE(Client(backend.origin + "/push", "Bearer unknown").IsTurnedAway());
    EXPECT_TRUE(Client(backend.origin + "/live?channel=none&token=none&role=audience").IsTurnedAway());
  }
  // Warnings may be printed after the sockets have closed, so the event loop runs on for a moment
  // before the lines are read.
  QTest::qWait(200);
  EXPECT_THAT(Console::Lines(), testing::IsEmpty());
}

TEST_F(NetworkTest, AMessageTooLargeClosesItsSocketUnread) {
  Publish(ada, cafe, {{"isLiveBroadcast", true}});
  const auto door = [&](const Person& who, const char* role) {
    const QJsonValue live = Ok(who, "GET /Walls/" + cafe + "/LivePosts")["data"][0]["attachments"][0]["live"];
    return backend.origin + "/live?channel=" + live["channel"].toString() + "&token=" + live["token"].toString() +
           "&role=" + role;
  };
  Client host(door(ada, "host"));
  const Client viewer(door(ben, "audience"));
  // One byte more than four million. The viewer is connected beforehand, so a frame passed on
  // would have somebody to reach.
  host.socket.sendBinaryMessage(QByteArray(4'000'001, 'x'));
  EXPECT_TRUE(Eventually([&] { return host.socket.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(host.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
  EXPECT_TRUE(viewer.frames.isEmpty());
}
