/*
 * Runs image clamping, the viewfinder and sharing on real files in a temporary folder, with a fake
 * camera and a fake sound port in place of the hardware. Viewfinder and share sheet answer through
 * promises that OutcomeOf waits for, and an empty path stands for "no picture" or "no video".
 * Results are read back with Qt's own image, clipboard and player classes.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMediaPlayer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/desktop/media/clipboard_share.h"
#include "platform/desktop/media/viewfinder.h"
#include "platform/events.h"
#include "platform/fake_sound_port.h"
#include "platform/files.h"
#include "platform/image_tools.h"
#include "support/fakes/fake_user_input.h"

namespace {

// The fixed seed gives the same pixels on each run, and noise compresses badly, so a size limit
// really has to be worked for. ARGB32 takes four bytes a pixel and has no padding between rows,
// which allows filling the image in one go.
QImage Noise(int width, int height, QImage::Format format) {
  QImage image(width, height, QImage::Format_ARGB32);
  QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(image.bits()), width * height);
  return image.convertToFormat(format);
}

struct MediaTest : testing::Test {
  // The pointer is noted before ownership moves to the viewfinder. It is null until the viewfinder
  // first asks for sound, and usable only as long as the port lives.
  std::unique_ptr<ISoundPort> OpenSound() {
    auto port = std::make_unique<FakeSoundPort>();
    sound = port.get();
    return port;
  }

  QTemporaryDir folder;
  QString clamped = folder.filePath("clamped");
  FakeCamera cameras;
  FakeSoundPort* sound = nullptr;
  Viewfinder viewfinder{cameras, [this] { return OpenSound(); }, folder.path()};
};

TEST_F(MediaTest, AClampedPhotoFitsStandsUprightAndHasLostItsMetadata) {
  // The name says PNG but the content is JPEG. The 600x300 image is marked as turned by 90
  // degrees, so it should be shown as 300x600: hence a height of about twice the width below, with
  // 3 pixels allowed for rounding.
  QImageWriter writer(folder.filePath("photo.png"), "JPEG");
  writer.setTransformation(QImageIOHandler::TransformationRotate90);
  writer.setText("Comment", "taken at home");
  ASSERT_TRUE(writer.write(Noise(600, 300, QImage::Format_RGB32)));
  // Closing the file writes out what is still buffered, so that the clamp reads a complete photo.
  writer.device()->close();

  ASSERT_EQ(ImageTools::ClampFileSize(folder.filePath("photo.png"), clamped, 20'000), clamped);
  EXPECT_LE(QFile(clamped).size(), 20'000);
  EXPECT_FALSE(Files::Read(clamped)->contains("taken at home"));
  const auto properties = ImageTools::ReadProperties(clamped).value();
  EXPECT_NEAR(properties.height, 2 * properties.width, 3);
  EXPECT_EQ(properties.mimeType, "image/jpeg");
  EXPECT_EQ(properties.orientation, ImageOrientation::Normal);
}

TEST_F(MediaTest, ClampingKeepsTransparencyAndFailsForWhatCannotFit) {
  const QString source = folder.filePath("sticker.png");
  const QImage sticker = Noise(40, 20, QImage::Format_ARGB32);
  sticker.save(source);
  // Comparing whole images requires every pixel and its alpha to survive, which a lossy format
  // would not give.
  EXPECT_EQ(QImage(ImageTools::ClampFileSize(source, clamped, 100'000)), sticker);

  // Ten bytes can't hold an image, and the settings in the next check are no image at all; both
  // give an empty path.
  EXPECT_EQ(ImageTools::ClampFileSize(source, clamped, 10), "");
  EXPECT_EQ(ImageTools::ClampFileSize(":/content/settings.json", clamped, 100'000), "");
  EXPECT_FALSE(ImageTools::ReadProperties(folder.filePath("absent")));
}

TEST_F(MediaTest, TheViewfinderGivesAPhotoOrNothing) {
  // Asking for a second picture abandons the first request, which resolves to an empty path
  // instead of staying open.
  const auto abandoned = viewfinder.TakePicture();
  const auto photo = viewfinder.TakePicture();
  EXPECT_EQ(*OutcomeOf(abandoned), "");
  viewfinder.PressShutter();
  EXPECT_EQ(ImageTools::ReadProperties(*OutcomeOf(photo)).value().mimeType, "image/jpeg");
  EXPECT_FALSE(viewfinder.IsOpen());

  // With no camera the request resolves by itself, without a press of the shutter.
  cameras.devices.clear();
  EXPECT_EQ(*OutcomeOf(viewfinder.RecordVideo()), "");
}

TEST_F(MediaTest, ARecordingPlaysWithItsSound) {
  const auto video = viewfinder.RecordVideo();
  // The first press starts the recording and the second ends it. The sound port must have been
  // opened by now, because the next line speaks into it.
  viewfinder.PressShutter();
  // One second of sound: SAMPLE_RATE samples of SAMPLE_SIZE bytes. The wait that follows lets the
  // picture last as long, which the duration check of 1000 ms relies on.
  sound->Speak(QByteArray(ISoundPort::SAMPLE_RATE * ISoundPort::SAMPLE_SIZE, 1));
  ASSERT_TRUE(Eventually([&] { return viewfinder.Seconds() >= 1; }));
  viewfinder.PressShutter();

  QVideoSink sink;
  QMediaPlayer player;
  player.setVideoSink(&sink);
  player.setSource(QUrl::fromLocalFile(*OutcomeOf(video)));
  player.play();
  ASSERT_TRUE(Eventually([&] { return sink.videoFrame().isValid(); })) << player.errorString().toStdString();
  EXPECT_EQ(sink.videoFrame().size(), QSize(540, 960));
  EXPECT_GE(player.duration(), 1000);
  EXPECT_TRUE(player.hasAudio());
}

TEST_F(MediaTest, SharingFillsTheClipboardAndSavesACopy) {
  Banner banner;
  ClipboardShare sheet(folder.path(), banner);
  const QImage picture = Noise(8, 8, QImage::Format_RGB32);
  EXPECT_EQ(*OutcomeOf(sheet.Share({.text = "Look", .image = picture})), ShareResult::Shared);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Look");
  const QDir saved(folder.path());
  // The copy lies in a subfolder whose name the test doesn't know, so the first one found is
  // taken. If there is none, value(0) gives an empty name and the comparison fails without a
  // crash.
  EXPECT_EQ(QImage(saved.filePath(saved.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0) + "/Image.png")),
            picture);

  EXPECT_EQ(*OutcomeOf(sheet.Share({.filePath = folder.filePath("absent")})), ShareResult::NotShared);
}

}  // namespace
