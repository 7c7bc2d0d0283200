#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "engine/base/event.h"

/// One of the device's cameras.
struct CameraDevice {
  QString name;
  bool isFrontFacing = false;
};

/// A running camera; destroying it switches the camera off.
class ICameraFeed {
 public:
  virtual ~ICameraFeed() = default;

  /// The latest picture; null until the camera delivers.
  virtual QImage Frame() const = 0;
  /// By how many degrees clockwise a frame must be turned to stand upright.
  virtual int RotationAngle() const { return 0; }
  virtual bool IsVerticallyMirrored() const { return false; }
  virtual void SetPaused(bool paused) = 0;

  Event<QImage> onFrame;
};

/// The cameras as sources of live pictures.
class ICameras {
 public:
  virtual ~ICameras() = default;

  virtual std::vector<CameraDevice> Devices() const = 0;
  /// Starts the camera of that name, as near to the wishes as it can.
  virtual std::unique_ptr<ICameraFeed> Open(const QString& name, QSize size, int framesPerSecond) = 0;
};
