/*
 * Slides the map's viewport to `screenOffset` on `Play` and back to the middle on `PlayOnLocation`
 * or `Stop`. The base keeps the playing state, and pausing or resuming changes only that, not the
 * offset.
 */
#include "map/camera/wrld_camera_animation.h"

#include "engine/tween/tween.h"
#include "map/kit/map_view.h"

void WrldCameraRotateAroundLocation::Play() {
  WrldCameraBaseAnimation::Play();
  AnimateScreenOffset({}, screenOffset);
}

void WrldCameraRotateAroundLocation::PlayOnLocation(LatLong latLong, double distanceFromInterest, double headingDegrees,
                                                    double tiltDegrees) {
  WrldCameraBaseAnimation::PlayOnLocation(latLong, distanceFromInterest, headingDegrees, tiltDegrees);
  AnimateScreenOffset(screenOffset, {});
}

void WrldCameraRotateAroundLocation::Stop() {
  WrldCameraBaseAnimation::Stop();
  AnimateScreenOffset(screenOffset, {});
}

// The slide is the map's, since the one back outlasts the screen that starts it.
void WrldCameraRotateAroundLocation::AnimateScreenOffset(QPointF from, QPointF to) const {
  MapView* map = Inject<MapView>();
  if (!map) return;
  // A straight blend of both ends: from 0 to 0.4, the offset is 0.2 when `t` is 0.5. The map is
  // captured by pointer and also owns the tween, so the lambda needs nothing from this component.
  Tweens::Value(map, 0, 1, screenMoveDuration, [=](double t) { map->SetViewportOffset(from * (1 - t) + to * t); });
}

QML_TYPE(WrldCameraRotateAroundLocation)
#include "moc_wrld_camera_animation.cpp"
