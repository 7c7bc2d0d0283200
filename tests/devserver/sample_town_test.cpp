/*
 * Seeds the sample town into a Backend on a temporary folder and reads it back through the API's
 * operations. The first test seeds a town of its own, while the tests on the fixture share one
 * that is seeded once, so what one of them changed the others would see. Positions on the plan
 * become coordinates for a point query, and the printed welcome lines are cut at their slashes to
 * get the ids inside the links. The last test needs no town: it checks EncodeGif against Qt's own
 * GIF reader.
 */
#include "town/sample_town.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <QWebSocket>

#include "api_test_base.h"
#include "art/encoding.h"
#include "base/secrets.h"
#include "net/server.h"
#include "tiles/city_plan.h"
#include "tiles/world.h"

namespace {

TEST(SampleTown, OpensOnEveryKindOfPinAndItsLinkLeadsToAPost) {
  const QTemporaryDir folder;
  Backend backend({.dataDir = folder.path(), .cheapHashes = true}, SampleTown(folder.path()));
  Seeder seeder(backend);
  const QString maya = backend.db.One("SELECT id FROM users WHERE email = ?", {SampleEmail("maya")}).Id();

  const QJsonValue pins = seeder.Invoke(maya, "GET /Pins",
                                        {{"topLeft", "40.7535,-73.9885"},
                                         {"topRight", "40.7535,-73.9828"},
                                         {"bottomLeft", "40.7437,-73.9885"},
                                         {"bottomRight", "40.7437,-73.9828"},
                                         {"expandCommunities", "true"}});
  QStringList kinds;
  for (const QJsonValue pin : pins.toArray()) {
    // A pin counts for a kind when the field is true or holds an object, so an absent or null
    // field counts for nothing. `conversations` is a list and is tested by its length below.
    for (const char* kind : {"friendsPosts", "events", "containsLive", "isLandmark", "community", "experience"}) {
      if (pin[kind].toBool() || pin[kind].isObject()) kinds << kind;
    }
    if (!pin["conversations"].toArray().isEmpty()) kinds << "conversations";
  }
  kinds.removeDuplicates();
  // Seven is the six fields of the inner loop and `conversations`, so one missing kind fails the
  // test.
  EXPECT_EQ(kinds.size(), 7) << qPrintable(kinds.join(' '));

  const QStringList link = SampleTownWelcome(backend.db, backend.settings).last().split('/');
  const QJsonValue page = seeder.Invoke(maya, "GET /Walls/{wallId}/PostsAround",
                                        {{"wallId", link.value(4)}, {"continuationToken", link.value(6)}});
  EXPECT_EQ(page["data"][0]["postId"].toString(), link.value(5));
}

/// The sample town, seeded once for the tests that only read it.
class SampleTownTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    backend = new Backend({.dataDir = folder->path(), .cheapHashes = true}, SampleTown(folder->path()));
  }
  static void TearDownTestSuite() {
    // The backend goes first, since its data lies in the folder that QTemporaryDir removes when it
    // is deleted.
    delete backend;
    delete folder;
  }

  QJsonValue Get(const QString& userId, const QString& operation, const Seeder::Parameters& parameters) {
    return seeder.Invoke(userId, operation, parameters);
  }
  QString WallAt(QPointF planPoint) {
    const auto [latitude, longitude] = FromPlan(planPoint);
    // Eight decimals in plain notation. The six significant digits that `arg` writes by default
    // would round 40.74371234 to 40.7437, and a few metres decide which building is hit.
    return Get(newcomer, "GET /Walls",
               {{"point", QString("%1,%2").arg(latitude, 0, 'f', 8).arg(longitude, 0, 'f', 8)}})["id"]
        .toString();
  }

  static inline QTemporaryDir* folder = nullptr;
  static inline Backend* backend = nullptr;
  // Declared before `newcomer`, whose initialiser uses it.
  Seeder seeder{*backend};
  const QString newcomer = seeder.AddUser(NewId() + "@example.com");
};

TEST_F(SampleTownTest, APointFindsTheWallOfTheBuildingThatHoldsItAndNoTwoPlacesReadAlike) {
  const Row anchor = backend->db.One("SELECT * FROM walls WHERE id = ?", {SampleWallId("Corner Cup")});
  const std::optional<Building> cafe = BuildingAt(ToPlan({anchor.Real("latitude"), anchor.Real("longitude")}));
  ASSERT_TRUE(cafe);
  const auto inside = [](const Building& building, int corner) {
    // A tenth of the way from the corner to the centre: from (0, 0) towards (10, 20) that is (1,
    // 2), just within the outline.
    return building.outline[corner] + (building.centre - building.outline[corner]) * 0.1;
  };
  EXPECT_EQ(WallAt(inside(*cafe, 1)), anchor.Id());
  EXPECT_EQ(WallAt(inside(*cafe, 2)), anchor.Id());

  // Neighbours a few metres apart get walls and addresses of their own, whatever their distance.
  const QList<Building> block = BuildingsOf(cafe->block);
  for (qsizetype i = 1; i < block.size(); ++i) {
    // Consecutive buildings are compared only when both face the same way.
    if (block[i].facesNorth != block[i - 1].facesNorth) continue;
    const QString west = WallAt(inside(block[i - 1], 1));
    const QString east = WallAt(inside(block[i], 2));
    EXPECT_NE(west, east);
    // A second corner of the same building must give the same wall, so the building decides and
    // not the nearest wall.
    EXPECT_EQ(WallAt(inside(block[i], 1)), east);
  }
  // Each difference is the number of surplus rows: the names A, A and B give 3 - 2 = 1.
  // `count(building)` leaves out places without a building, which would otherwise count as
  // clashes.
  const Row clashes = backend->db.One(
      "SELECT count(*) - count(DISTINCT name) AS names, count(*) - count(DISTINCT address) AS addresses, "
      "count(building) - count(DISTINCT building) AS buildings FROM places");
  EXPECT_EQ(clashes.Int("names"), 0);
  EXPECT_EQ(clashes.Int("addresses"), 0);
  EXPECT_EQ(clashes.Int("buildings"), 0);
}

TEST_F(SampleTownTest, EveryPlaceWithPostsHasGeneralOnesForANewcomer) {
  for (const Row& place : backend->db.All("SELECT * FROM places WHERE id IN (SELECT wall_id FROM posts)")) {
    const QJsonValue wall = Get(newcomer, "GET /Walls/{wallId}/Posts", {{"wallId", place.Id()}, {"category", "1"}});
    EXPECT_GE(wall["data"].toArray().size(), 2) << qPrintable(place.Text("name"));
  }
}

TEST_F(SampleTownTest, ANewcomerWatchesTheLiveBroadcastFromTheWallThatThePrintedLinkOpens) {
  // The web socket below needs a server that listens; the calls through the seeder do without one.
  Server server(*backend);
  const QStringList welcome = SampleTownWelcome(backend->db, backend->settings);
  const QString line = welcome.filter("sample live broadcast: ").value(0);
  const QString wallId = line.split('/').value(4);
  EXPECT_EQ(wallId, SampleWallId("The Velvet Anchor"));
  const QJsonValue broadcast = Get(newcomer, "GET /Walls/{wallId}/LivePosts", {{"wallId", wallId}})["data"][0];
  EXPECT_EQ(line.split('/').value(5), broadcast["postId"].toString()) << "the link is to the broadcast itself";
  const QJsonValue live = broadcast["attachments"][0]["live"];
  QWebSocket viewer;
  int pictures = 0;
  QObject::connect(&viewer, &QWebSocket::binaryMessageReceived,
                   [&](const QByteArray& frame) { pictures += frame.startsWith('P'); });
  viewer.open(QUrl(QString(backend->origin).replace("http", "ws") +
                   "/live?role=audience&channel=" + live["channel"].toString() + "&token=" + live["token"].toString()));
  // The wait runs the event loop, without which neither the viewer's socket nor its signal would
  // get a turn on this thread.
  EXPECT_TRUE(QTest::qWaitFor([&] { return pictures >= 2; }, 20'000));
}

TEST(SampleArt, GifsReadBackPixelForPixel) {
  // Noise fills the table of codes several times over.
  QRandomGenerator chance(1);
  QList<QImage> frames(2, QImage(200, 150, QImage::Format_RGB32));
  for (QImage& frame : frames) {
    // The mask keeps the top two bits of each channel, so there are at most 4 * 4 * 4 = 64
    // colours. They fit a GIF's palette of 256, and exact equality can be asked for.
    for (int i = 0; i < 200 * 150; ++i) frame.setPixel(i % 200, i / 200, 0xFF000000 | (chance.generate() & 0xC0C0C0));
  }
  QByteArray file = EncodeGif(frames, 10);
  QBuffer buffer(&file);
  QImageReader reader(&buffer);
  for (const QImage& frame : frames) EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), frame);
}

}  // namespace
