#include "platform/desktop/media/desktop_cameras.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/desktop/media/test_picture_feed.h"

namespace {

/// The format nearest to `size` among those that are fast enough, or else among all.
QCameraFormat NearestFormat(const QCameraDevice& device, QSize size, int framesPerSecond) {
  const QList<QCameraFormat> formats = device.videoFormats();
  const auto nearest = std::ranges::min_element(formats, {}, [&](const QCameraFormat& format) {
    const QSize gap = format.resolution() - size;
    return std::pair(qRound(format.maxFrameRate()) < framesPerSecond, std::abs(gap.width()) + std::abs(gap.height()));
  });
  return nearest == formats.end() ? QCameraFormat() : *nearest;
}

/// A real camera's pictures.
class QtCameraFeed : public QObject, public ICameraFeed {
 public:
  QtCameraFeed(const QCameraDevice& device, const QCameraFormat& format) : camera(device) {
    connect(&sink, &QVideoSink::videoFrameChanged, this, &QtCameraFeed::Take);
    connect(&camera, &QCamera::errorOccurred, this, [this] { Log::Warning("Camera: " + camera.errorString()); });
    camera.setCameraFormat(format);
    session.setCamera(&camera);
    session.setVideoSink(&sink);
    camera.start();
  }
  ~QtCameraFeed() override {
    sink.disconnect(this);
    camera.stop();
  }

  QImage Frame() const override { return frame; }
  void SetPaused(bool paused) override { camera.setActive(!paused); }

 private:
  void Take(const QVideoFrame& videoFrame) {
    const QImage picture = videoFrame.toImage();
    if (picture.isNull()) return;
    frame = picture;
    onFrame.Raise(picture);
  }

  QImage frame;
  QCamera camera;
  QVideoSink sink;
  QMediaCaptureSession session;
};

}  // namespace

std::vector<CameraDevice> DesktopCameras::Devices() const {
  std::vector<CameraDevice> devices;
  for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
    // A webcam does not say where it points, and nearly always points at the user.
    devices.push_back({device.description(), device.position() != QCameraDevice::BackFace});
  }
  return devices.empty() ? TestPictureFeed::Devices() : devices;
}

std::unique_ptr<ICameraFeed> DesktopCameras::Open(const QString& name, QSize size, int framesPerSecond) {
  for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
    if (device.description() != name) continue;
    return std::make_unique<QtCameraFeed>(device, NearestFormat(device, size, framesPerSecond));
  }
  return TestPictureFeed::Open(name);
}
