#pragma once

#include <functional>

#include "core/data/wall_data.h"

/// The pins of the visible part of the map.
class IPinsManager {
 public:
  virtual ~IPinsManager() = default;

  /// Taps on wall pins open screens only while this is set.
  bool AllowOpenPins = false;
  /// Suspends `RefreshWallPins`.
  bool DontRefresh = false;
  /// Called after each rebuild with the number of walls.
  std::function<void(int)> OnPinRefresh;

  /// Asks for the walls in view; without `readBounds`, for those of the area asked for last.
  virtual void RefreshWallPins(bool readBounds) = 0;
  virtual void SetAreaBounds() = 0;
  virtual void ShowPins(bool show) = 0;
  virtual void ShowUserLocationRadius(bool show) = 0;
  /// Shows one temporary pin until the next refresh. It stands at the screen's centre: move the map there first.
  virtual void ShowPinAtLocation(LatLong location, Ref<WallData> wallData) = 0;
  /// The walls of the last reply.
  virtual const List<Ref<WallData>>& WallPinsData() const = 0;
};
