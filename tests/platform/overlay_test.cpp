#include <sanitizer/lsan_interface.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/engine.h"
#include "engine/scene/objects.h"
#include "engine/widgets/soft_shadow.h"
#include "platform/desktop/desktop_overlay.h"
#include "platform/desktop/device/desktop_display.h"
#include "platform/desktop/media/file_gallery.h"
#include "platform/desktop/media/viewfinder.h"
#include "platform/desktop/notifications/banner.h"
#include "platform/events.h"
#include "support/fakes/fake_user_input.h"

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
  QStringList files;
  for (const char* name : {"a photo.png", "b photo.png", "c photo.png"}) {
    files << folder.filePath(name);
    QImage(4, 4, QImage::Format_RGB32).save(files.back());
  }
#if __has_feature(address_sanitizer)
  const __lsan::ScopedDisabler qtLeaksTheDialogsIcons;
#endif
  const auto openDialog = [&] {
    auto* window = engine.Canvas()->findChild<QQuickWindow*>("fileDialogWindow");
    if (!window || !QTest::qWaitForWindowExposed(window)) throw std::runtime_error("No dialog is shown");
    return window;
  };
  const auto click = [](QQuickWindow* window, const QString& name, bool twice = false) {
    QQuickItem* item = nullptr;
    if (!Eventually([&] { return item = Objects::Find(name, window->contentItem()); }))
      throw std::runtime_error(name.toStdString() + " is not shown");
    const QPoint at = item->mapToScene(item->boundingRect().center()).toPoint();
    twice ? QTest::mouseDClick(window, Qt::LeftButton, {}, at) : QTest::mouseClick(window, Qt::LeftButton, {}, at);
  };

  // The list starts in the gallery's folder, and its button goes up a level.
  const auto several = gallery.Pick(GalleryMedia::Images, true);
  QQuickWindow* window = openDialog();
  const auto shownFolder = [&] {
    const QQuickItem* label = Objects::Find("severalFilesFolder", window->contentItem());
    return label ? label->property("text").toString() : QString();
  };
  EXPECT_EQ(shownFolder(), folder.path());
  click(window, "folderUp");
  EXPECT_TRUE(Eventually([&] { return shownFolder() == QFileInfo(folder.path()).path(); }));
  window->close();
  EXPECT_EQ(*OutcomeOf(several), QStringList());

  // Several files go out in the order in which they were ticked; a second click unticks.
  const auto ticked = gallery.Pick(GalleryMedia::Images, true);
  window = openDialog();
  EXPECT_EQ(shownFolder(), folder.path());
  // The rows of the folder above may still be there for a moment.
  ASSERT_TRUE(Eventually([&] {
    const QQuickItem* first = Objects::Find("severalFilesRow0", window->contentItem());
    return first && first->property("text").toString() == "a photo.png";
  }));
  for (const char* row : {"severalFilesRow2", "severalFilesRow1", "severalFilesRow0", "severalFilesRow1"})
    click(window, row);
  click(window, "severalFilesOpen");
  EXPECT_EQ(*OutcomeOf(ticked), (QStringList{files[2], files[0]}));
  EXPECT_FALSE(window->isVisible());

  const auto one = gallery.Pick(GalleryMedia::Images, false);
  click(openDialog(), "fileDialogDelegate1", true);
  EXPECT_EQ(*OutcomeOf(one), QStringList{files[1]});

  const auto abandoned = gallery.Pick(GalleryMedia::Videos, false);
  openDialog()->close();
  EXPECT_EQ(*OutcomeOf(abandoned), QStringList());
}

}  // namespace
