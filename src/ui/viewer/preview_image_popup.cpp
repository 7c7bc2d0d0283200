/*
 * Shows one picture and zooms it by pinches, read on every update, and by double taps, read from
 * pointer releases.
 */
#include "ui/viewer/preview_image_popup.h"

#include "core/screens/records/ui_screens.h"
#include "engine/input/input.h"

void PreviewImagePopup::Setup(const Args& args) {
  zoom->Image()->SetSprite(args.Opened<PreviewImageArgs>().image);
  Input::Current().onPointerUp.Subscribe(this, &PreviewImagePopup::ReadDoubleTap);
}

void PreviewImagePopup::Update() {
  if (const double spread = touchMovement.Calculate().pinchDistanceDelta; spread != 0) zoom->ZoomFromDistance(spread);
}

void PreviewImagePopup::ReadDoubleTap(const PointerEvent& release) {
  if (!Input::Current().Touches().empty()) return;
  if (!tapTimer.IsRunning()) {
    // The routine does nothing when it ends; its running is what marks the next release as a
    // second tap.
    tapTimer = After(doubleTapInterval, [] {});
  } else if (zoom->IsZoomedIn()) {
    zoom->PlayZoom(false);
  } else {
    // Brings the tapped point towards the centre: 100 to the right of it, at a maximum scale of 3,
    // gives an offset of -300.
    zoom->PlayZoom(true, (Screen::Bounds().center() - release.position) * zoom->MaxZoomScale());
  }
}

QML_TYPE(PreviewImagePopup)
#include "moc_preview_image_popup.cpp"
