/*
 * Lists and opens cameras through the media kit. The test pictures step in both when the kit lists
 * no camera and when it cannot open the one named.
 */
#include "platform/desktop/media/desktop_cameras.h"

#include "platform/desktop/media/test_picture_feed.h"
#include "platform/media_kit.h"

namespace {

/// A real camera's pictures.
class KitCameraFeed : public ICameraFeed {
 public:
  QImage Frame() const override { return frame; }
  void SetPaused(bool paused) override { input->SetPaused(paused); }

  void Take(const QImage& picture) {
    // Stored first, so a handler that asks for `Frame` gets the picture it is being told of.
    frame = picture;
    onFrame.Raise(picture);
  }

  QImage frame;
  /// Last, so that no picture arrives while the rest is destroyed.
  std::unique_ptr<IVideoInput> input;
};

}  // namespace

std::vector<CameraDevice> DesktopCameras::Devices() const {
  std::vector<CameraDevice> devices = MediaKit().Cameras();
  return devices.empty() ? TestPictureFeed::Devices() : devices;
}

std::unique_ptr<ICameraFeed> DesktopCameras::Open(const QString& name, QSize size, int framesPerSecond) {
  auto feed = std::make_unique<KitCameraFeed>();
  // The callback holds a bare pointer to the feed, which owns the input and so outlives it.
  feed->input = MediaKit().OpenCamera(
      name, size, framesPerSecond, [shown = feed.get()](const QImage& picture) { shown->Take(picture); },
      [](const QString& error) { Log::Warning("Camera: " + error); });
  if (!feed->input) return TestPictureFeed::Open(name);
  return feed;
}
