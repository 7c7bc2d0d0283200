#pragma once

#include "core/map/i_wrld_capture.h"
#include "map/kit/map_view.h"

/// Pictures places with a camera and tiles of its own, one at a time, so the map on the screen stays where it is.
class WrldCaptureCamera : public Component, public IWrldCapture {
  Q_OBJECT
  FIELD(MapView*, map)

 public:
  static constexpr auto CAMERA_BG_COLOR = "#ECEFF2";

  Async<QImage> CaptureLocationAsync(LatLong latLong, double distance, QSize size) override;
  void ClearImageCache() override { cachedImages.clear(); }

 protected:
  void OnLowMemory() override { ClearImageCache(); }

 private:
  MapCamera CreateCameraAt(LatLong latLong, double distance, QSize size) const;

  QHash<QString, QImage> cachedImages;
  bool isBusy = false;
};
