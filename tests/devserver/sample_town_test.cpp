#include "town/sample_town.h"

#include <QBuffer>
#include <QImageReader>

#include "api_test_base.h"
#include "art/encoding.h"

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
    for (const char* kind : {"friendsPosts", "events", "containsLive", "isLandmark", "community", "experience"}) {
      if (pin[kind].toBool() || pin[kind].isObject()) kinds << kind;
    }
    if (!pin["conversations"].toArray().isEmpty()) kinds << "conversations";
  }
  kinds.removeDuplicates();
  EXPECT_EQ(kinds.size(), 7) << qPrintable(kinds.join(' '));

  const QStringList link = SampleTownWelcome(backend.db, backend.settings).last().split('/');
  const QJsonValue page = seeder.Invoke(maya, "GET /Walls/{wallId}/PostsAround",
                                        {{"wallId", link.value(4)}, {"continuationToken", link.value(6)}});
  EXPECT_EQ(page["data"][0]["postId"].toString(), link.value(5));
}

TEST(SampleArt, GifsReadBackPixelForPixel) {
  // Noise fills the table of codes several times over.
  QRandomGenerator chance(1);
  QList<QImage> frames(2, QImage(200, 150, QImage::Format_RGB32));
  for (QImage& frame : frames) {
    for (int i = 0; i < 200 * 150; ++i) frame.setPixel(i % 200, i / 200, 0xFF000000 | (chance.generate() & 0xC0C0C0));
  }
  QByteArray file = EncodeGif(frames, 10);
  QBuffer buffer(&file);
  QImageReader reader(&buffer);
  for (const QImage& frame : frames) EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), frame);
}

}  // namespace
