/*
 * Finds the map around it at the start, then measures the fingers on each map update and passes on
 * the scaled twist.
 */
#include "core/input/map_touch_connector.h"

void MapTouchConnector::OnStarted() {
  map = Objects::GetComponentInParent<ITurnableMap>(Item());
  map->onBeforeUpdate.Subscribe(this, &MapTouchConnector::OnUpdateInput);
}

void MapTouchConnector::OnUpdateInput() {
  if (const double turn = touchMovement.Calculate().turnAngleDelta; turn != 0) map->TurnBy(turn * rotateSensitivity);
}

QML_TYPE(MapTouchConnector)
#include "moc_map_touch_connector.cpp"
