#pragma once

#include "core/input/detect_touch_movement.h"
#include "core/screens/ui_popup_base.h"
#include "ui/viewer/zoom_view.h"

/// One picture over the whole screen, zoomed by pinch and double tap.
class PreviewImagePopup : public UIPopupBase {
  Q_OBJECT
  FIELD(ZoomView*, zoom)
  OPTIONAL_FIELD(double, doubleTapInterval, 0.4)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressBackButton() { Close(); }

 private:
  void Update() override;
  void ReadDoubleTap(const PointerEvent& release);

  DetectTouchMovement touchMovement;
  /// Runs while a first tap waits for the second.
  Routine tapTimer;
};
