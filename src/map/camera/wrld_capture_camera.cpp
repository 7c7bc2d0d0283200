/*
 * Draws a still picture of the map around a location from downloaded tiles and keeps it for later
 * requests. One capture runs at a time; other callers wait frame by frame until the turn is free
 * or their picture is in the cache.
 */
#include "map/camera/wrld_capture_camera.h"

#include <QPainter>

constexpr double DEFAULT_MINIMAP_ZOOM = 170;

namespace {

/// The map units across a picture taken from the default height.
constexpr double DEFAULT_SPAN = 1024;

QImage Render(const MapCamera& camera, const List<TilePatch>& patches, QSize size) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  // Remains visible wherever no patch is drawn.
  picture.fill(QColor(WrldCaptureCamera::CAMERA_BG_COLOR));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(size.width() / camera.size.width(), size.height() / camera.size.height());
  // Combined with the scale rather than replacing it. The patches are turned in map units first
  // and scaled to pixels afterwards, so the turn does not distort them.
  painter.setTransform(camera.Turn(), true);
  for (const TilePatch& patch : patches) painter.drawImage(patch.area, patch.texture, patch.source);
  return picture;
}

}  // namespace

Async<QImage> WrldCaptureCamera::CaptureLocationAsync(LatLong latLong, double distance, QSize size) {
  const QString key = latLong.ToString();
  // Whoever waits with this one may have taken the turn earlier in the same frame.
  while (isBusy && !cachedImages.contains(key)) co_await NextFrame();
  if (cachedImages.contains(key)) co_return cachedImages.value(key);

  isBusy = true;
  // Gives the turn back however the capture ends, or later callers would wait forever.
  const ScopeGuard leave([self = QPointer(this)] {
    if (self) self->isBusy = false;
  });
  const MapCamera camera = CreateCameraAt(latLong, distance, size);
  const TileCover cover(camera, map->Provider().MaxZoom());
  MapTileDownloader tiles;
  tiles.SetProvider(map->Provider());
  tiles.Want(cover.Keys());
  // Lets at least one frame pass before the first look at the count.
  do {
    co_await NextFrame();
  } while (tiles.CountLoading() > 0);

  co_return cachedImages[key] = Render(camera, cover.Patches(tiles), size);
}

MapCamera WrldCaptureCamera::CreateCameraAt(LatLong latLong, double distance, QSize size) const {
  // A distance of 340 spans 2048 units, twice the default; zero or less gives the default of 1024.
  const double span = DEFAULT_SPAN * (distance > 0 ? distance / DEFAULT_MINIMAP_ZOOM : 1);
  // The span goes to the longer side: a picture of 200 by 100 covers 1024 by 512 units at the
  // default distance.
  return {.centre = latLong, .zoom = map->Zoom(), .size = QSizeF(size).scaled(span, span, Qt::KeepAspectRatio)};
}

QML_TYPE(WrldCaptureCamera)
#include "moc_wrld_capture_camera.cpp"
