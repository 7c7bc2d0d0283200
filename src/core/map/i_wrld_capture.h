#pragma once

#include <QImage>

#include "core/data/geo.h"
#include "engine/async/task.h"

/// Makes pictures of the map alone, north up.
class IWrldCapture {
 public:
  virtual ~IWrldCapture() = default;

  /// The map around a place, at once if it was pictured before. A `distance` of 0 takes the default height of the
  /// camera. Stopping the task that waits for it cancels the request.
  virtual Async<QImage> CaptureLocationAsync(LatLong latLong, double distance, QSize size) = 0;
  virtual void ClearImageCache() = 0;
};
