#pragma once

#include "posts/attachments/post_graphic_item_base.h"
#include "ui/images/gif_image.h"

/// The view of an animated picture. It plays stored ones, and has nothing to upload.
class PostGraphicItemGif : public PostGraphicItemBase {
  Q_OBJECT
  FIELD(GifImage*, image)

 public:
  void SetupReadOnly(const Ref<Attachments>& att, const QString& postId) override;
  QImage GetPreview() const override { return image->Texture(); }
  PreviewContent GetPreviewContent() const override;

 protected:
  void OnCreated() override;
  Picture* Display() const override { return image; }
};
