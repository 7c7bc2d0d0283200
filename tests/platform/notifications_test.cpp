/*
 * Lets the push service connect to a WebSocket server inside the test, and checks local
 * notifications and links from the command line as well. The server's end of the connection sends
 * JSON by hand: plain messages come out of onMessage, while those addressed to a user go by way of
 * onWillDisplay to the banner. The push tests run once over plain and once over secure sockets.
 * What should happen is awaited through the event loop; what should not happen gets a fixed wait.
 */
#include <QCryptographicHash>
#include <QWebSocket>
#include <QWebSocketServer>

#include "platform/desktop/notifications/argument_links.h"
#include "platform/desktop/notifications/banner_notifications.h"
#include "platform/desktop/notifications/socket_push.h"
#include "platform/events.h"
#include "platform/push_device.h"
#include "platform/test_certificate.h"

namespace {

/// The push service through a server of either scheme; a secure one has the test certificate.
struct PushTest : testing::TestWithParam<bool>, QObject, PushDevice {
  void SetUp() override {
    if (IsSecure()) server.setSslConfiguration(TestServerTls());
    server.listen(QHostAddress::LocalHost);
    // The service can be made only now, because its address needs the port that listen() has
    // chosen. Subscribing comes before Start so that neither the token nor a message is missed.
    push.emplace(QString("%1://127.0.0.1:%2").arg(IsSecure() ? "https" : "http").arg(server.serverPort()), keys,
                 banner);
    push->onToken.Subscribe(this, [this](const QString& given) { token = given; });
    push->onMessage.Subscribe(this, [this](const RemoteMessage& message) { messages.push_back(message); });
    push->Start();
    Accept();
  }
  // Waits for the service's next connection, the first as well as one after a drop. A failed
  // ASSERT leaves just this helper, so a test that calls it directly has to check for fatal
  // failures itself.
  void Accept() {
    ASSERT_TRUE(Eventually([&] { return server.hasPendingConnections(); }));
    peer.reset(server.nextPendingConnection());
  }

  static bool IsSecure() { return GetParam(); }

  TrustTestCertificate trust;
  QWebSocketServer server{"test", IsSecure() ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode};
  std::unique_ptr<QWebSocket> peer;
  std::optional<SocketPush> push;
  QString token;
  std::vector<RemoteMessage> messages;
};

TEST_P(PushTest, ProvesItsTokenWithTheKeyItIsTheDigestOfSkipsNonsenseAndReconnects) {
  const QByteArray scheme = "Bearer ";
  // The header carries the key and the token is that key's SHA-256 in hex, so a server can check
  // the one against the other. The empty query shows that the key isn't put into the address.
  const QByteArray authorization = peer->request().rawHeader("Authorization");
  ASSERT_TRUE(authorization.startsWith(scheme));
  EXPECT_EQ(QCryptographicHash::hash(authorization.mid(scheme.size()), QCryptographicHash::Sha256).toHex(), token);
  EXPECT_EQ(peer->requestUrl().query(), "");
  // Destroying the server's end drops the connection, and the service has to come back by itself.
  peer.reset();
  ASSERT_NO_FATAL_FAILURE(Accept());

  // The broken JSON must not cost the connection: the next message comes over the same socket and
  // is the first to be reported.
  peer->sendTextMessage("[nonsense");
  peer->sendTextMessage(R"({"title": "Ann", "body": "Hello", "data": {"ActionType": 300, "wallId": "w1"}})");
  ASSERT_TRUE(Eventually([&] { return !messages.empty(); }));
  EXPECT_EQ(messages[0].notification->body, "Hello");
  // Data values are strings, so the number 300 arrives as "300".
  EXPECT_EQ(messages[0].data, (QMap<QString, QString>{{"ActionType", "300"}, {"wallId", "w1"}}));
}

TEST_P(PushTest, ACampaignIsShownOnlyToItsUser) {
  QStringList heard;
  push->onWillDisplay.Subscribe(this, [&](const RemoteMessage& message) { heard << message.notification->title; });
  push->onClicked.Subscribe(this, [&] { heard << "clicked"; });
  // The user has to be known before the campaigns arrive, as they are matched against the login.
  // Bob's is sent first, so by the time Ann's banner shows, his has already been passed over.
  push->Initialize("app");
  push->Login("ann");
  peer->sendTextMessage(R"({"user": "bob", "title": "For Bob"})");
  peer->sendTextMessage(R"({"user": "ann", "title": "For Ann"})");
  ASSERT_TRUE(Eventually([&] { return banner.IsShown(); }));
  banner.Tap();
  EXPECT_EQ(heard, (QStringList{"For Ann", "clicked"}));
  // A campaign goes to the banner and is not reported as an ordinary message too.
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Schemes, PushTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Wss" : "Ws"; });

/// The same server as the secure one above, which is spoken to when its certificate is trusted.
TEST(PushTls, AServerWithACertificateThatIsNotTrustedIsNeverSpokenTo) {
  // There is no TrustTestCertificate here, which is the difference from the fixture above.
  PushDevice device;
  QWebSocketServer server{"test", QWebSocketServer::SecureMode};
  server.setSslConfiguration(TestServerTls());
  server.listen(QHostAddress::LocalHost);
  SocketPush push(QString("https://127.0.0.1:%1").arg(server.serverPort()), device.keys, device.banner);
  push.Start();
  // An absence can't be waited for, so the service gets a full second to try. The server lists a
  // connection as pending only after the WebSocket handshake, which a refused certificate
  // prevents.
  QTest::qWait(1000);
  EXPECT_FALSE(server.hasPendingConnections());
}

TEST(PushLifetime, OneThatGoesBeforeItsSocketIsMadeNeitherConnectsNorCrashes) {
  PushDevice device;
  QWebSocketServer server{"test", QWebSocketServer::NonSecureMode};
  server.listen(QHostAddress::LocalHost);
  // The service is destroyed right after Start, before the event loop runs again, so whatever
  // Start has left for later must not touch it. Twenty rounds give a mistimed one more chances to
  // show.
  for (int round = 0; round < 20; ++round) {
    std::optional<SocketPush> push(std::in_place, QString("http://127.0.0.1:%1").arg(server.serverPort()), device.keys,
                                   device.banner);
    push->Start();
    push.reset();
  }
  QTest::qWait(300);
  EXPECT_FALSE(server.hasPendingConnections());
}

TEST(LocalNotificationsTest, ATappedOneIsReportedUntilItIsCancelled) {
  Banner banner;
  BannerNotifications notifications(banner);
  notifications.RegisterChannel({"local"});
  // Of the three scheduled, one is cancelled and one names a channel that was not registered.
  // Finding "wanted" after the tap shows that neither of them took the banner's place.
  const int id = notifications.Schedule({.channel = "local", .intentData = "wanted"});
  notifications.Cancel(notifications.Schedule({.channel = "local", .intentData = "cancelled"}));
  notifications.Schedule({.channel = "unknown"});
  ASSERT_TRUE(Eventually([&] { return banner.IsShown(); }));
  // Being shown is not being opened: the notification is reported after the tap, and cancelling
  // its id takes the report back.
  EXPECT_FALSE(notifications.LastOpened());

  banner.Tap();
  EXPECT_EQ(notifications.LastOpened().value().intentData, "wanted");
  notifications.Cancel(id);
  EXPECT_FALSE(notifications.LastOpened());
}

TEST(LocalNotificationsTest, ABannerShowsNoMoreOfAPushThanTheLongestText) {
  Banner banner;
  // Both texts are longer than the limit, so 1,000,000 and 30,000 characters are each cut to
  // 20,000.
  banner.Show({.title = QString(1'000'000, 't'), .text = QString(30'000, 'b')});
  EXPECT_EQ(banner.property("title").toString(), QString(20'000, 't'));
  EXPECT_EQ(banner.property("text").toString(), QString(20'000, 'b'));
}

TEST(LinksTest, EveryFormOfALinkGivesItsPathOnceAndStillEncoded) {
  // The escapes stand for "/", "+" and "=". Decoded, the last part would fall into two at the
  // slash, so the path has to stay encoded. In the fully encoded form "%2F" travels as "%252F" and
  // must be decoded exactly once.
  const QString path = "/InviteToChat/c1/a%2Fb%2B%3D";
  const QString plain = "https://tirvo.example" + path;
  const QString longForm = "https://tirvo.example/open/?link=";
  for (const QString& link : {plain, longForm + plain + "&apn=app&ofl=https://tirvo.example/download",
                              longForm + QUrl::toPercentEncoding(plain)}) {
    ArgumentLinks links(link);
    QStringList paths;
    links.onLinkPath.Subscribe(&links, [&](const QString& given) { paths << given; });
    // The second Start must not report the path again, and the text that is no link must add
    // nothing.
    links.Start();
    links.Start();
    links.Open("not a link");
    ASSERT_TRUE(Eventually([&] { return !paths.isEmpty(); }));
    EXPECT_EQ(paths, QStringList{path}) << link.toStdString();
  }
}

}  // namespace
