#pragma once

#include "engine/input/pointer.h"
#include "engine/widgets/picture.h"

/// Holds a picture that fills it, and zooms and pans that.
class ZoomView : public Widget, public IDragHandler {
  Q_OBJECT
  FIELD(Picture*, image)
  OPTIONAL_FIELD(double, zoomDuration, 0.4)

 public:
  Picture* Image() const { return image; }
  bool IsZoomedIn() const { return isZoomedIn; }
  /// The scale at which the picture is as high as the canvas.
  double MaxZoomScale() const;

  /// Scales by `distance` over the screen's width.
  void ZoomFromDistance(double distance);
  /// Zooms all the way in or out while moving the picture to `target`. The first step is taken inside this call.
  void PlayZoom(bool zoomIn, QPointF target = {}) { Restart(playZoom, Zoom(zoomIn, target)); }
  /// Whether a drag moves the picture.
  void SetPannable(bool value) { pannable = value; }

  /// After every step of a zoom.
  Event<> onZoomed;

  bool AcceptsDrag(const PointerEvent&) const override { return pannable; }
  void OnDrag(const PointerEvent& event) override;

 private:
  Task Zoom(bool zoomIn, QPointF target);
  QSizeF FittedSize() const;

  Routine playZoom;
  bool isZoomedIn = false;
  bool pannable = false;
};
