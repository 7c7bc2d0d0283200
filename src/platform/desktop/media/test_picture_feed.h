#pragma once

#include <QTimer>

#include "platform/cameras.h"

/// A moving test picture that stands in for a camera: a sun crossing over hills, by day in front and by night behind.
class TestPictureFeed : public ICameraFeed {
 public:
  explicit TestPictureFeed(bool frontFacing);

  /// The two stand-in cameras.
  static std::vector<CameraDevice> Devices();
  static std::unique_ptr<ICameraFeed> Open(const QString& name);

  QImage Frame() const override { return frame; }
  void SetPaused(bool paused) override { paused ? timer.stop() : timer.start(); }

 private:
  void Draw();

  bool frontFacing;
  int count = 0;
  QImage frame;
  QTimer timer;
};
