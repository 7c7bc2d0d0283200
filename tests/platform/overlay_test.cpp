#include <sanitizer/lsan_interface.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/objects.h"
#include "engine/widgets/soft_shadow.h"
#include "platform/desktop/desktop_overlay.h"
#include "platform/desktop/device/desktop_display.h"
#include "platform/desktop/media/file_gallery.h"
#include "platform/desktop/media/viewfinder.h"
#include "platform/desktop/notifications/banner.h"
#include "platform/events.h"
#include "support/fakes/fake_user_input.h"
#include "support/stage.h"

namespace {

/// The overlay's real templates in the engine's window.
struct OverlayTest : testing::Test {
  void SetUp() override { engine.Window().show(); }

  /// The item of that name, once the templates have come to rest.
  QQuickItem* Settled(const QString& name) {
    QQuickItem* item = Objects::Find(name);
    const auto inWindow = [&] { return item && item->isVisible() && item->mapToScene({}).y() >= 0; };
    if (!Eventually(inWindow)) throw std::runtime_error(name.toStdString() + " is not shown");
    engine.Tick(0.02);
    return item;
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
  FileGallery gallery{folder.path()};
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

  const auto video = viewfinder.RecordVideo();
  QTest::keyClick(&engine.Window(), Qt::Key_Escape);
  EXPECT_EQ(*OutcomeOf(video), "");
}

TEST_F(OverlayTest, TheLowestQualityDrawsNoShadows) {
  DesktopDisplay display;
  display.AttachTo(engine);
  banner.Show({.title = "Ann"});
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

TEST_F(OverlayTest, TheFileDialogAnswersEachPick) {
  const QString inner = QDir(folder.path()).filePath("inner");
  QDir().mkpath(inner);
  QStringList files;
  for (const char* name : {"a photo.png", "b photo.png", "c photo.png"}) {
    files << QDir(inner).filePath(name);
    QImage(4, 4, QImage::Format_RGB32).save(files.back());
  }
#if __has_feature(address_sanitizer)
  const __lsan::ScopedDisabler qtLeaksTheDialogsIcons;
#endif
  QQuickWindow* window = nullptr;
  const auto openDialog = [&] {
    window = engine.Canvas()->findChild<QQuickWindow*>("fileDialogWindow");
    if (!window || !QTest::qWaitForWindowExposed(window)) throw std::runtime_error("No dialog is shown");
    return window;
  };
  const auto find = [&](const QString& name) { return Objects::Find(name, window->contentItem()); };
  const auto click = [&](const QString& name, bool twice = false) {
    QQuickItem* item = nullptr;
    if (!Eventually([&] { return item = find(name); })) throw std::runtime_error(name.toStdString() + " is not shown");
    const QPoint at = item->mapToScene(item->boundingRect().center()).toPoint();
    twice ? QTest::mouseDClick(window, Qt::LeftButton, {}, at) : QTest::mouseClick(window, Qt::LeftButton, {}, at);
  };
  const auto shows = [&](const QString& path, const QString& firstRow) {
    return Eventually([&] {
      const QQuickItem* label = find("severalFilesFolder");
      const QQuickItem* row = find("severalFilesRow0");
      return label && row && label->property("text") == path && row->property("text") == firstRow;
    });
  };

  // A list of its own, since Qt's dialog takes one file only: a click opens a folder or ticks a file, and the files go
  // out in the order in which they were ticked.
  const auto several = gallery.Pick(GalleryMedia::Images, true);
  openDialog();
  ASSERT_TRUE(shows(folder.path(), "inner/"));
  click("severalFilesRow0");
  ASSERT_TRUE(shows(inner, "a photo.png"));
  for (const char* row : {"severalFilesRow2", "severalFilesRow1", "severalFilesRow0", "severalFilesRow1"}) click(row);
  click("severalFilesOpen");
  EXPECT_EQ(*OutcomeOf(several), (QStringList{files[2], files[0]}));
  EXPECT_FALSE(window->isVisible());

  // The next pick starts where the last one ended, and goes up a level.
  const auto abandoned = gallery.Pick(GalleryMedia::Images, true);
  openDialog();
  ASSERT_TRUE(shows(inner, "a photo.png"));
  click("folderUp");
  EXPECT_TRUE(shows(folder.path(), "inner/"));
  window->close();
  EXPECT_EQ(*OutcomeOf(abandoned), QStringList());

  const auto one = gallery.Pick(GalleryMedia::Images, false);
  openDialog();
  click("fileDialogDelegate1", true);
  EXPECT_EQ(*OutcomeOf(one), QStringList{files[1]});

  const auto none = gallery.Pick(GalleryMedia::Videos, false);
  openDialog()->close();
  EXPECT_EQ(*OutcomeOf(none), QStringList());
}

}  // namespace
