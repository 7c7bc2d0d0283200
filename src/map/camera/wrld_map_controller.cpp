/*
 * Carries out camera moves on the map view, either in one step or as a tween. A smooth move first
 * settles which centre it needs, measures how far that is from the present one, and then ends
 * where it is, jumps or flies. Each of these ways closes with FinishMove, which calls the caller's
 * handler and later raises the event for subscribers. SetPosition and the jump share one test for
 * the loading overlay, which remembers the last place it was given.
 */
#include "map/camera/wrld_map_controller.h"

#include "core/map/wrld_map_helper.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

/// In metres.
constexpr double DISTANCE_CHANGE_POS_SHOW_LOADING_CITY = 100;

namespace {

constexpr double MOVE_NEWS_DELAY = 1;

}  // namespace

bool WrldMapController::IsMapInputAllowed(int pointerId) const {
  if (map->isIgnoringInput) return false;
  QPointF position = Input::Current().Position();
  for (const PointerEvent& touch : Input::Current().Touches()) {
    if (pointerId >= 0 && touch.id == pointerId) position = touch.position;
  }
  // A negative id, or one that matches no current touch, leaves the general pointer position in
  // use. The map must be the front hit; a point that hits nothing is allowed too.
  const auto hits = Input::Raycast(position);
  return hits.empty() || hits.front() == map;
}

void WrldMapController::SetPosition(LatLong location, bool showLoading) {
  map->SetPosition(location);
  if (showLoading) ShowLoadingCityPopupTest(location, true);
}

void WrldMapController::SmoothRotateTo(double panDegrees, double seconds) {
  const double start = map->Heading();
  const double direction = std::fmod(panDegrees, 360);
  if (direction == std::fmod(start, 360)) return;
  // Puts the target in the whole turn nearest to the start: from 350 to 0 the target is 0 + 360 *
  // 1 = 360, so the map turns on by 10 degrees and not back by 350.
  const double target = direction + 360 * std::nearbyint(start / 360);
  Tweens::Value(this, start, target, seconds, [this](double degrees) {
    map->SetHeading(degrees);
  }).OnComplete(this, [this, panDegrees] { map->SetHeading(panDegrees); });
}

void WrldMapController::SmoothMoveTo(LatLong place, SmoothMove move) {
  const LatLong location = CentreFor(place, move.zoomLevel);
  const double kilometres = WrldMapHelper::GetDistance(map->Position(), location) / 1000;
  // An aimed move is never too short: its centre is right only at the new zoom.
  if (!aim && kilometres <= move.minDistance) return FinishMove(move, kilometres);
  if (kilometres < MaxSmoothMoveDistanceBeforeJumpInKMs || !move.jumpIfFarAway) return Fly(location, move, kilometres);

  ShowLoadingCityPopupTest(location, move.showLoading);
  map->SetPositionAndZoom(location, std::nearbyint(move.zoomLevel));
  FinishMove(move, kilometres);
}

LatLong WrldMapController::CentreFor(LatLong place, double zoom) const {
  if (!aim) return place;
  MapCamera centred = map->Camera();
  centred.centre = place;
  centred.zoom = zoom;
  const QPointF target = Mercator::ToWorld(place);
  // At a given zoom and heading the offset of the item from the centre is the same everywhere, so
  // one correction is enough. If the place is at x 0.50 and the item would show 0.52, the miss is
  // 0.02 and the centre becomes 0.48.
  const QPointF miss = centred.WorldAt(aim->mapToItem(map, {})) - target;
  return Mercator::FromWorld(target - miss);
}

void WrldMapController::Fly(LatLong location, const SmoothMove& move, double kilometres) {
  map->allowUserControl = false;
  const auto step = [this, from = GetWrldGeoPosition(), location, zoom = move.zoomLevel](double t) {
    map->SetPositionAndZoom({std::lerp(from.GetLatitude(), location.GetLatitude(), t),
                             std::lerp(from.GetLongitude(), location.GetLongitude(), t)},
                            std::lerp(from.GetAltitude(), zoom, t));
  };
  // A positive transitionSpeed is used as the length of the flight, so a larger value makes it
  // slower.
  Tweens::Value(this, 0, 1, move.transitionSpeed > 0 ? move.transitionSpeed : TransitionDuration, step)
      .OnComplete(this, [this, move, kilometres] {
        map->allowUserControl = true;
        FinishMove(move, kilometres);
      });
}

void WrldMapController::FinishMove(const SmoothMove& move, double kilometres) {
  if (move.OnOverHandler) Guarded(move.OnOverHandler);
  if (move.callHandlers) After(MOVE_NEWS_DELAY, [this, kilometres] { OnSmoothMove.Raise(kilometres); });
}

void WrldMapController::ShowLoadingCityPopupTest(LatLong location, bool showLoading) {
  const double metres = WrldMapHelper::GetDistance(std::exchange(prevPos, location), location);
  if (metres == 0) return;
  // The flag is used up by the first real change of place, even when no overlay was asked for.
  // Until then prevPos holds no place that was set, so the distance says nothing.
  const bool isFirst = std::exchange(skipFirstLoadingCityTest, false);
  if (showLoading && !isFirst && metres > DISTANCE_CHANGE_POS_SHOW_LOADING_CITY) {
    uiSystem->ShowLoadingCity(true);
  }
}

QML_TYPE(WrldMapController)
#include "moc_wrld_map_controller.cpp"
