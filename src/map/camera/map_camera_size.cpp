/*
 * Magnifies the map by how far its shape departs from the reference shape, at the start and after
 * each change of size.
 */
#include "map/camera/map_camera_size.h"

void MapCameraSize::OnStarted() {
  connect(map, &QQuickItem::widthChanged, this, &MapCameraSize::OnScreenSizeChanged);
  connect(map, &QQuickItem::heightChanged, this, &MapCameraSize::OnScreenSizeChanged);
  OnScreenSizeChanged();
}

void MapCameraSize::OnScreenSizeChanged() {
  // Without a width or a height the ratio below would be zero or a division by zero.
  if (map->size().isEmpty()) return;
  const double ratio = (map->width() / map->height()) / (initialWidth / initialHeight);
  // Against a reference of 1 to 2, a square map gives a ratio of 2 and a map of 1 to 4 gives 0.5;
  // both are magnified by 2.
  map->SetMagnification(std::max(ratio, 1 / ratio));
}

QML_TYPE(MapCameraSize)
#include "moc_map_camera_size.cpp"
