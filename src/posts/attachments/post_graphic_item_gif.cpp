/*
 * Loads a stored animation from its address and tells the listener whether that worked.
 */
#include "posts/attachments/post_graphic_item_gif.h"

void PostGraphicItemGif::SetupReadOnly(const Ref<Attachments>& att, const QString& postId) {
  PostGraphicItemBase::SetupReadOnly(att, postId);
  image->Load(att->url);
}

PreviewContent PostGraphicItemGif::GetPreviewContent() const {
  // The preview gets the address rather than the still picture that `GetPreview` returns, because
  // it is to show an animation.
  return {.kind = PreviewContent::Kind::Animation, .url = image->Url()};
}

void PostGraphicItemGif::OnCreated() {
  image->onLoaded.Subscribe(this, [this] { SendEvent(AttachmentEvents::IMAGE_LOADED); });
  image->onFailed.Subscribe(this, [this] { SendEvent(AttachmentEvents::IMAGE_FAILED); });
}

QML_TYPE(PostGraphicItemGif)
#include "moc_post_graphic_item_gif.cpp"
