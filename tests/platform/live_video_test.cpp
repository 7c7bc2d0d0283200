/*
 * Starts a real development server as a child process and has two relay engines talk through it,
 * to check that picture, sound, muting and departure reach the other side. Setting up signs in
 * over HTTP and opens a live post, whose answer holds the token, the channel and the host's uid
 * that the tests hand to Join. Engine events become words in each participant's list. The tests
 * wait for those words instead of sleeping, because the news arrives through the event loop.
 */
#include <QProcess>
#include <QTemporaryDir>

#include "engine/async/promise.h"
#include "platform/desktop/live/relay_engine.h"
#include "platform/desktop/network/qt_http_client.h"
#include "platform/events.h"
#include "platform/fake_sound_port.h"

namespace {

/// An engine with everything that it has seen and heard.
struct Participant : QObject {
  // The engine takes ownership of the port through the unique_ptr, while the raw pointer stays
  // behind for the tests to look at. The member must be declared before the engine, or it would be
  // passed on uninitialised.
  explicit Participant(const QString& origin) : engine(origin, std::unique_ptr<ISoundPort>(sound)) {
    const auto note = [this](QString news) { return [this, news] { heard << news; }; };
    // The enum's value serves as an index, so the three words must stand in the enum's own order:
    // value 1 for "audio" is noted as "audio unmuted".
    const auto noteChange = [this](QString what) {
      return [this, what](quint32, RemoteStreamChange change) {
        heard << what + QStringList{" muted", " unmuted", " offline"}[static_cast<int>(change)];
      };
    };
    engine.onJoined.Subscribe(this, note("joined"));
    engine.onError.Subscribe(this, note("error"));
    engine.onConnectionLost.Subscribe(this, note("lost"));
    engine.onUserJoined.Subscribe(this, note("company"));
    engine.onUserOffline.Subscribe(this, note("alone"));
    engine.onRemoteAudioChanged.Subscribe(this, noteChange("audio"));
    engine.onRemoteVideoChanged.Subscribe(this, noteChange("video"));
    // A later picture replaces an earlier one of the same uid, so a test sees the last frame that
    // came.
    engine.onRemoteFrame.Subscribe(this, [this](quint32 uid, const QImage& image) { pictures[uid] = image; });
    engine.EnableAudio(true);
    engine.EnableVideo(true);
  }
  // Words are never removed from the list, so waiting again for one that was heard before succeeds
  // at once.
  bool Hears(const QString& news) {
    return Eventually([&] { return heard.contains(news); });
  }

  FakeSoundPort* sound = new FakeSoundPort;
  RelayEngine engine;
  QStringList heard;
  QMap<quint32, QImage> pictures;
};

/// Runs the development server and opens a broadcast on it.
struct LiveVideoTest : testing::Test {
  void SetUp() override {
    server.start(QCoreApplication::applicationDirPath() + "/tirvo-devserver",
                 {"--port", "0", "--data-dir", folder.path()});
    // Port 0 lets the system choose, so the address has to be read from the server's output. A
    // line without "listening on " has no second section and leaves the origin empty, which keeps
    // the loop going. A server that fails to start, or is silent for two minutes, ends the setup.
    while (origin.isEmpty()) {
      ASSERT_TRUE(server.canReadLine() || server.waitForReadyRead(120'000));
      origin = QString(server.readLine()).section("listening on ", 1).trimmed();
    }
    const auto grant = Post("/connect/token", {{"Content-Type", "application/x-www-form-urlencoded"}},
                            "grant_type=google&clientId=tirvo-app&clientSecret=tirvo-development&deviceId=d&token=t");
    const auto post = Post("/v1/Walls/00000000-0000-0000-0000-000000000000/Posts?point=40.7484,-73.9857",
                           {{"Content-Type", "application/json"},
                            {"Authorization", "Bearer " + grant["access_token"].toString().toUtf8()}},
                           R"({"text": "On air", "isLiveBroadcast": true})");
    const QJsonValue live = post["attachments"][0]["live"];
    token = live["token"].toString();
    channel = live["channel"].toString();
    hostUid = live["userId"].toString().toUInt();
    // Missing JSON values turn into empty strings and toUInt() then gives 0, so a failed sign-in
    // or post is caught here, before a test body runs.
    ASSERT_NE(hostUid, 0u);
  }
  void TearDown() override {
    server.kill();
    server.waitForFinished();
  }

  QJsonDocument Post(const QString& path, const HttpHeaders& headers, const QByteArray& body) {
    const Promise<HttpResponse> answer;
    http.Send({"POST", origin + path, headers, body},
              [answer](const HttpResponse& response) { answer.Resolve(response); });
    const HttpResponse response = *OutcomeOf(answer);
    // An ASSERT can't be used in a function that returns a value, so after a failure the body is
    // still parsed and returned.
    EXPECT_TRUE(response.IsSuccess()) << response.body.data();
    return QJsonDocument::fromJson(response.body);
  }

  QTemporaryDir folder;
  QProcess server;
  QtHttpClient http{"Tirvo/test"};
  QString origin;
  QString token;
  QString channel;
  quint32 hostUid = 0;
};

TEST_F(LiveVideoTest, PictureSoundAndMutingTravelFromTheHostToAViewer) {
  Participant host(origin);
  Participant viewer(origin);
  // Muted before joining, so that the viewer learns of the silence as it arrives and the host's
  // microphone stays closed until the unmuting below.
  host.engine.MuteLocalAudio(true);
  host.engine.Join(token, channel, hostUid);
  ASSERT_TRUE(host.Hears("joined"));
  viewer.engine.Join(token, channel, 0);
  ASSERT_TRUE(host.Hears("company") && viewer.Hears("company") && viewer.Hears("audio muted"));
  EXPECT_FALSE(host.sound->recording || viewer.sound->recording);

  QImage picture(220, 120, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // The painter is a temporary that ends with this statement, so painting is finished before the
  // image is handed to the engine.
  QPainter(&picture).fillRect(0, 0, 110, 120, Qt::red);
  host.engine.MuteLocalAudio(false);
  // Cropping 10 pixels from each side turns 220x120 into 200x100, half red and half blue, and the
  // quarter turn makes that 100x200. The turn is clockwise: the red left half ends up on top,
  // which is why red is expected at y = 20 and blue at y = 180.
  host.engine.PushVideoFrame({.image = picture, .crop = 10, .rotation = 90});
  host.sound->Speak("la-la-");
  host.engine.MuteLocalVideo(true);
  // The video mute is sent last, so once the viewer has heard of it, the frame and the sound sent
  // before are expected to be there too.
  ASSERT_TRUE(viewer.Hears("audio unmuted") && viewer.Hears("video muted"));

  const QImage seen = viewer.pictures.value(hostUid);
  ASSERT_EQ(seen.size(), QSize(100, 200));
  // The bound of 230 instead of 255 leaves room for a slight change of colour on the way.
  EXPECT_GT(seen.pixelColor(50, 20).red(), 230);
  EXPECT_GT(seen.pixelColor(50, 180).blue(), 230);
  EXPECT_EQ(viewer.sound->played, "la-la-");

  host.engine.Leave();
  EXPECT_FALSE(host.sound->recording);
  EXPECT_TRUE(viewer.Hears("video offline") && viewer.Hears("alone"));
}

TEST_F(LiveVideoTest, ARefusalIsAnErrorAndALostServerClosesTheMicrophone) {
  Participant host(origin);
  host.engine.Join("wrong", channel, hostUid);
  ASSERT_TRUE(host.Hears("error"));
  // The same engine joins again after the refusal, so an error must leave it fit for another
  // attempt.
  host.engine.Join(token, channel, hostUid);
  ASSERT_TRUE(host.Hears("joined"));
  EXPECT_TRUE(host.sound->recording);

  server.kill();
  EXPECT_TRUE(host.Hears("lost"));
  EXPECT_FALSE(host.sound->recording);
}

}  // namespace
