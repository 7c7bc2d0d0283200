#pragma once

#include <map>

#include "core/input/map_touch_connector.h"
#include "engine/input/pointer.h"

class MapView;

/// The gestures of the map that it stands on: drag, pinch, wheel, twist, right-drag and tap.
class MapControl : public Component,
                   public IPressHandler,
                   public IDragHandler,
                   public IWheelHandler,
                   public ITurnableMap {
  Q_OBJECT
  OPTIONAL_FIELD(double, zoomPerNotch, 0.5)
  /// Of a drag with the right mouse button.
  OPTIONAL_FIELD(double, degreesPerUnit, 0.2)

 public:
  int TouchCount() const { return static_cast<int>(fingers.size()); }
  void TurnBy(double degrees) override;

 protected:
  void OnCreated() override;

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsSecondaryDrag() const override { return true; }
  bool OnWheel(const WheelEvent& event) override;

 private:
  void Update() override;
  /// The turn of several fingers is followed while input is in hand, which keeps the loop awake anyway.
  bool AsksForFrames() const override { return wheelZoom != 0; }
  void OnFingerUp(const PointerEvent& event);
  /// From the first finger to the last; a point for one finger.
  QLineF Span() const { return {fingers.begin()->second, fingers.rbegin()->second}; }

  MapView* map = nullptr;
  std::map<int, QPointF> fingers;
  /// Whether this gesture has had several fingers, so that lifting one is no tap.
  bool isMultiTouch = false;
  /// The zoom that the wheel has asked for and the map has yet to make.
  double wheelZoom = 0;
  QPointF wheelPoint;
};
