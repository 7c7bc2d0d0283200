/*
 * Shows a photo's small texture and asks for the full one when zooming begins. Each zoom step
 * comes back through `onZoomed`, which lets drags pan a zoomed photo and turn pages otherwise. The
 * full image is requested once, until SetScaledImage drops it.
 */
#include "ui/viewer/preview_image.h"

void PreviewImage::Setup(const PreviewContent& content) {
  if (content.texture.isNull()) return;
  imageURL = content.url;
  smallImage = content.texture;
  SetScaledImage();
  zoom->onZoomed.Subscribe(this, [this] { SetScrollRectActive(!zoom->IsZoomedIn()); });
}

void PreviewImage::SetScrollRectActive(bool value) {
  if (!value) SetUnscaledImage();
  PreviewItem::SetScrollRectActive(value);
  zoom->SetPannable(!value);
}

void PreviewImage::OnHandleDoubleTap() { zoom->PlayZoom(!zoom->IsZoomedIn()); }

void PreviewImage::OnHandlePinch(double distance) {
  SetUnscaledImage();
  zoom->ZoomFromDistance(distance);
}

void PreviewImage::SetScaledImage() {
  zoom->Image()->SetSprite(smallImage);
  unscaledImage.Release();
  // Cleared along with the claim, so that the next zoom loads the image again.
  askedForUnscaledImage = false;
}

void PreviewImage::SetUnscaledImage() {
  if (std::exchange(askedForUnscaledImage, true)) return;
  NativeImageLoader::Load(imageURL, unscaledImage, [this](const QImage& texture) {
    if (!texture.isNull()) zoom->Image()->SetSprite(texture);
  });
}

QML_TYPE(PreviewImage)
#include "moc_preview_image.cpp"
