/*
 * Operates the overlay's templates as a user would, with mouse and key events sent to the engine's
 * window. A test asks the banner, the viewfinder or the gallery for something, the overlay shows
 * the matching item, and the helpers find it by its object name, wait until it is drawn and click
 * its centre. The answer comes back through a callback or a promise. Time in the templates moves
 * with Engine::Tick, so steps that need an animation or a pause tick explicitly.
 */
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/objects.h"
#include "engine/widgets/soft_shadow.h"
#include "platform/desktop/desktop_overlay.h"
#include "platform/desktop/device/desktop_display.h"
#include "platform/desktop/media/file_gallery.h"
#include "platform/desktop/media/gallery_thumbnail.h"
#include "platform/desktop/media/viewfinder.h"
#include "platform/desktop/notifications/banner.h"
#include "platform/events.h"
#include "support/fakes/fake_user_input.h"
#include "support/stage.h"

namespace {

/// The overlay's real templates in the engine's window.
struct OverlayTest : testing::Test {
  void SetUp() override { engine.Window().show(); }
  /// What templates have let go must go while the engine is there, as the frame loop would have it.
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  /// The item of that name, once the templates have come to rest.
  QQuickItem* Settled(const QString& name) {
    // The item is looked up once, so it must exist by the time of the call; what is awaited is
    // that it becomes visible and is no longer above the window's top edge. Failures throw because
    // the function has to return an item.
    QQuickItem* item = Objects::Find(name);
    const auto inWindow = [&] { return item && item->isVisible() && item->mapToScene({}).y() >= 0; };
    if (!Eventually(inWindow)) throw std::runtime_error(name.toStdString() + " is not shown");
    engine.Tick(0.02);
    Drawn();
    return item;
  }
  /// The window lays out what has changed as it draws, and a user sees a frame before touching what it shows.
  void Drawn() {
    // The spy is set up before the update is asked for, so that a quick frame isn't missed.
    QSignalSpy swapped(&engine.Window(), &QQuickWindow::frameSwapped);
    engine.Window().update();
    if (!swapped.wait(5'000)) throw std::runtime_error("the window draws no frame");
  }
  void Tap(const QString& name) {
    const QQuickItem* item = Settled(name);
    QTest::mouseClick(&engine.Window(), Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
  }

  QTemporaryDir folder;
  Engine engine;
  FakeCamera cameras;
  Banner banner;
  Viewfinder viewfinder{cameras, OpenDefaultSoundPort, folder.path()};
  // A folder of its own for videos, which stays empty, so that a pick of videos has no tiles to
  // show.
  QTemporaryDir videos;
  FileGallery gallery{folder.path(), videos.path()};
  // Declared last because it refers to the members above, and so destroyed before them.
  DesktopOverlay overlay{engine, banner, viewfinder, gallery};
};

TEST_F(OverlayTest, TheBannerCanBeTapped) {
  bool tapped = false;
  banner.Show({.title = "Ann", .text = "See you there", .onTap = [&] { tapped = true; }});
  Tap("banner");
  EXPECT_TRUE(tapped);
  EXPECT_FALSE(banner.IsShown());
}

TEST_F(OverlayTest, TheBannerLeavesTheBackKeyAndEveryTouchOutsideItToTheAppAndGoesAtTheFirstOne) {
  // Fills the canvas under the overlay and stands for the app's own controls: a touch that the
  // overlay lets through is seen in its pressed property.
  auto* under = LoadQml("Tappable { objectName: \"under\"; width: 1080; height: 2436 }", engine.Canvas());
  int backs = 0;
  Input::Current().onBack.Subscribe(&engine, [&] { ++backs; });
  banner.Show({.title = "Ann", .text = "See you there", .onTap = [] { ADD_FAILURE() << "The banner was tapped"; }});
  const QQuickItem* shown = Settled("banner");

  QTest::keyClick(&engine.Window(), Qt::Key_Escape);
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(banner.IsShown());

  // Just under the banner, where a screen's header has its buttons.
  const QPoint below = shown->mapToScene({shown->width() / 2, shown->height() + 2}).toPoint();
  // A press without a release, because pressed holds only while the button is down. The release at
  // the end leaves no button held in the window.
  QTest::mousePress(&engine.Window(), Qt::LeftButton, {}, below);
  engine.Tick(0.02);
  EXPECT_TRUE(under->property("pressed").toBool());
  EXPECT_FALSE(banner.IsShown());
  QTest::mouseRelease(&engine.Window(), Qt::LeftButton, {}, below);
}

TEST_F(OverlayTest, TheShutterTakesAPhotoAndTheBackKeyDoesNot) {
  const auto photo = viewfinder.TakePicture();
  Tap("shutter");
  EXPECT_FALSE(QImage(*OutcomeOf(photo)).isNull());

  // The recording is abandoned with the back key, so its promise resolves to an empty path.
  const auto video = viewfinder.RecordVideo();
  QTest::keyClick(&engine.Window(), Qt::Key_Escape);
  EXPECT_EQ(*OutcomeOf(video), "");
}

TEST_F(OverlayTest, TheLowestQualityDrawsNoShadows) {
  DesktopDisplay display;
  display.AttachTo(engine);
  banner.Show({.title = "Ann"});
  // Settled draws a frame before the colour is read, so a change of quality has had time to reach
  // the template.
  const auto shadowAlpha = [&] {
    return Objects::GetComponentsInChildren<SoftShadow>(Settled("banner"))
        .front()
        ->property("color")
        .value<QColor>()
        .alpha();
  };
  display.qualityLevel.Set(0);
  EXPECT_EQ(shadowAlpha(), 0);
  display.qualityLevel.Set(3);
  EXPECT_GT(shadowAlpha(), 0);
}

TEST_F(OverlayTest, TheGalleryIsAGridOfTheFolderInTheAppsWindowAndAnswersEachPick) {
  // The top folder holds nothing but this one, so it shows a single tile. Inside, the three
  // pictures count, whatever the case of their suffix, and the text file doesn't: three tiles.
  const QString inner = QDir(folder.path()).filePath("inner");
  QDir().mkpath(inner);
  QStringList files;
  for (const char* name : {"a photo.png", "b photo.PNG", "c photo.jpg"}) {
    files << QDir(inner).filePath(name);
    QImage(800, 600, QImage::Format_RGB32).save(files.back(), name[0] == 'c' ? "JPG" : "PNG");
  }
  QFile(QDir(inner).filePath("notes.txt")).open(QIODevice::WriteOnly);
  const auto key = [&](Qt::Key pressed) {
    QTest::keyClick(&engine.Window(), pressed);
    engine.Tick(0.02);
  };
  // Checks the exact number of tiles: for 3, galleryTile2 must exist and galleryTile3 must not.
  // With 0 there is no last tile to look for. The half second first lets the grid catch up with a
  // change of folder.
  const auto shows = [&](const QString& path, int tiles) {
    engine.Tick(0.5);
    const auto tile = [](int index) { return Objects::Find("galleryTile" + QString::number(index)); };
    return Objects::Find("galleryFolder")->property("text") == path && (tiles == 0 || tile(tiles - 1)) && !tile(tiles);
  };
  // A tick is the file's place in the order of picking, and 0 means not picked.
  const auto ticks = [&] {
    QList<int> shown;
    for (const char* tile : {"galleryTile0", "galleryTile1", "galleryTile2"}) {
      shown << Objects::Find(tile)->property("tick").toInt();
    }
    return shown;
  };

  // Several: one tap on a folder picks it out, and Enter opens it; files are ticked in order and untapped.
  const auto several = gallery.Pick(GalleryMedia::Images, true);
  Settled("galleryTile0");
  EXPECT_EQ(Objects::Find("galleryPicker")->size(), engine.Canvas()->size());
  ASSERT_TRUE(shows(folder.path(), 1));
  Tap("galleryTile0");
  ASSERT_TRUE(shows(folder.path(), 1));
  key(Qt::Key_Return);
  ASSERT_TRUE(shows(inner, 3));
  const auto* thumbnail = Objects::GetComponentsInChildren<GalleryThumbnail>(Settled("galleryTile0")).front();
  // The thumbnail is filled some time after its tile appears, so its size can be read only after
  // this wait.
  EXPECT_TRUE(Eventually([&] { return !thumbnail->IsEmpty(); }));
  EXPECT_LT(thumbnail->GetSprite().Image().width(), 800) << "decoded small";
  // Tapped in the order 2, 0, 1, the tiles 0, 1 and 2 carry the ticks 2, 3 and 1. Tapping tile 1
  // again takes its 3 away, which leaves 2, 0, 1.
  for (const char* tile : {"galleryTile2", "galleryTile0", "galleryTile1"}) Tap(tile);
  // The pause keeps the second tap on tile 1 from counting as a double tap with the one just
  // before.
  engine.Tick(0.5);
  Tap("galleryTile1");
  EXPECT_EQ(ticks(), (QList<int>{2, 0, 1}));
  Tap("galleryOpen");
  // The answer follows the order of the ticks, not that of the names.
  EXPECT_EQ(*OutcomeOf(several), (QStringList{files[2], files[0]}));
  EXPECT_FALSE(Objects::Find("galleryPicker")->isVisible());

  // The next pick starts where the last one ended, goes up a level, and ends on the back key.
  const auto abandoned = gallery.Pick(GalleryMedia::Images, true);
  ASSERT_TRUE(shows(inner, 3));
  Tap("folderUp");
  EXPECT_TRUE(shows(folder.path(), 1));
  key(Qt::Key_Escape);
  EXPECT_EQ(*OutcomeOf(abandoned), QStringList());

  // One: a tap moves the tick, a double tap picks.
  const auto one = gallery.Pick(GalleryMedia::Images, false);
  ASSERT_TRUE(shows(inner, 3));
  Tap("galleryTile0");
  Tap("galleryTile1");
  EXPECT_EQ(ticks(), (QList<int>{0, 1, 0}));
  // No time is ticked in between beyond what Tap itself needs, so the two taps make a double tap,
  // which picks without the open button.
  Tap("galleryTile2");
  Tap("galleryTile2");
  EXPECT_EQ(*OutcomeOf(one), QStringList{files[2]});

  // Videos start in their own folder, although the last pick of images ended in the inner one.
  // Cancelling gives an empty list, like the back key.
  const auto none = gallery.Pick(GalleryMedia::Videos, false);
  ASSERT_TRUE(shows(videos.path(), 0));
  Tap("galleryCancel");
  EXPECT_EQ(*OutcomeOf(none), QStringList());
}

}  // namespace
