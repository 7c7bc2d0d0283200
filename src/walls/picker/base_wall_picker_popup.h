#pragma once

#include "core/data/geo.h"
#include "core/screens/ui_popup_base.h"

/// The base of the screens on which the user picks a place by moving the map under a fixed pin. While one is open the
/// home screen is hidden and a tap on the map opens no wall.
class BaseWallPickerPopup : public UIPopupBase {
  Q_OBJECT

 public:
  /// Seconds for which the map must rest before its centre is reported.
  static constexpr double HIGHLIGHT_REQUEST_REPEAT_RATE = 0.4;

  void Setup(const Args& args) override;
  void Close() override;

 protected:
  virtual void OnMapChangePosition();
  virtual void OnReceiveCoords(double latitude, double longitude) {}
  /// A finger has come down on the map.
  virtual void OnStartDragging() {}
  void OnDestroyed() override;

  /// Calls `callback` once the map has rested, in place of any earlier one.
  void LimitRepeatedCalls(std::function<void()> callback);
  /// A square picture of the map. Stopping the task that waits for it cancels it.
  Async<QImage> TakeLocationSnapshot(LatLong latLong);

  /// Set while one of the screen's requests, or a picture, is under way.
  bool inProcess = false;

 private:
  void GiveTapsBack();

  Routine limitedCallbackRoutine;
};
