#pragma once

#include "core/images/native_image_loader.h"
#include "ui/viewer/preview_item.h"
#include "ui/viewer/zoom_view.h"

/// A page with a photo that zooms, and is loaded at full resolution while it does.
class PreviewImage : public PreviewItem {
  Q_OBJECT
  FIELD(ZoomView*, zoom)

 public:
  void Setup(const PreviewContent& content) override;
  /// A zoomed photo pans, an unzoomed one pages.
  void SetScrollRectActive(bool value) override;
  void OnHandleDoubleTap() override;
  void OnHandlePinch(double distance) override;
  void Revert() override { zoom->PlayZoom(false); }

  /// Goes back to the texture that the attachment view showed.
  void SetScaledImage();
  void SetAspectMode(Picture::FillMode mode) { zoom->Image()->SetFillMode(mode); }

 private:
  void SetUnscaledImage();

  QString imageURL;
  QImage smallImage;
  ImageClaim unscaledImage;
  bool askedForUnscaledImage = false;
};
