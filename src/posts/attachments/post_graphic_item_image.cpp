/*
 * Shows a photo, either picked or loaded from an address, and supplies the bytes to upload. Both
 * ways end in `OnTextureShown`, which fills `itemEvent` for the preview request before it reports
 * the picture as loaded.
 */
#include "posts/attachments/post_graphic_item_image.h"

#include <QFileInfo>

#include "core/helpers/graphics_helper.h"
#include "platform/files.h"
#include "platform/image_tools.h"

void PostGraphicItemImage::Setup(const Args& args) {
  PostGraphicItemBase::Setup(args);
  filePath = args.Get<ImageProperties>(1).value_or(ImageProperties()).path;
  image->SetTexture(args.Get<QImage>(0).value_or(QImage()));
  // An empty or absent image is not announced, and `itemEvent` is not renewed for it.
  if (IsLoaded()) OnTextureShown();
  SendAttachment();
}

void PostGraphicItemImage::SetupReadOnly(const Ref<Attachments>& att, const QString& postId) {
  PostGraphicItemBase::SetupReadOnly(att, postId);
  image->Load(att->url);
}

PreviewContent PostGraphicItemImage::GetPreviewContent() const {
  return {.texture = image->Texture(), .fillMode = fillMode, .url = ContentUrl()};
}

void PostGraphicItemImage::OnPressedPreviewMe() {
  // Until a picture is there, a tap does nothing, as there is no texture to preview.
  if (IsLoaded()) PostGraphicItemBase::OnPressedPreviewMe();
}

void PostGraphicItemImage::OnCreated() {
  image->onLoaded.Subscribe(this, &PostGraphicItemImage::OnTextureShown);
  image->onFailed.Subscribe(this, [this] { SendEvent(AttachmentEvents::IMAGE_FAILED); });
}

Async<QByteArray> PostGraphicItemImage::GetContentBytes() {
  // Read before any wait: the next pick overwrites the file.
  const bool fits = !filePath.isEmpty() && QFileInfo(filePath).size() <= Constants::TEXTURE_SIZE_LIMIT;
  // A file at or below the limit is sent unchanged. With no path, a larger file or a failed read,
  // the bytes are made from the texture instead.
  if (const auto file = fits ? Files::Read(filePath) : std::nullopt) co_return *file;
  co_return co_await GraphicsHelper::ClampToMaxSizePNGRoutine(image->Texture());
}

void PostGraphicItemImage::OnTextureShown() {
  itemEvent = {GraphicItemEvent::ItemType::Image, image->Texture()};
  SendEvent(AttachmentEvents::IMAGE_LOADED);
}

QML_TYPE(PostGraphicItemImage)
#include "moc_post_graphic_item_image.cpp"
