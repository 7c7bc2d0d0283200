#pragma once

#include "platform/cameras.h"

/// The computer's cameras, or the test pictures where it has none.
class DesktopCameras : public ICameras {
 public:
  std::vector<CameraDevice> Devices() const override;
  std::unique_ptr<ICameraFeed> Open(const QString& name, QSize size, int framesPerSecond) override;
};
