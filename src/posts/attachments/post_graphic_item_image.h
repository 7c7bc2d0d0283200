/*
 * Declares the photo view, which fills in the base class's hooks for display, content type and
 * upload bytes around one `UrlImage`.
 */
#pragma once

#include "posts/attachments/post_graphic_item_base.h"
#include "ui/images/url_image.h"

/// The view of a photo.
class PostGraphicItemImage : public PostGraphicItemBase {
  Q_OBJECT
  FIELD(UrlImage*, image)

 public:
  void Setup(const Args& args) override;
  void SetupReadOnly(const Ref<Attachments>& att, const QString& postId) override;
  /// A tall photo covers the view, a wide one fits inside it.
  void SetupForFeedView() { SetAspectRatioMode(AspectRatio() < 1 ? Picture::Crop : Picture::Fit); }

  QImage GetPreview() const override { return image->Texture(); }
  PreviewContent GetPreviewContent() const override;
  void OnPressedPreviewMe() override;

  UrlImage* ImageFrame() const { return image; }
  const QString& ContentUrl() const { return image->Url(); }

 protected:
  void OnCreated() override;
  // The base class reads the aspect ratio and loaded state from this picture, and sets its fill
  // mode.
  Picture* Display() const override { return image; }
  QString GetContentType() const override { return "image/jpeg"; }
  Async<QByteArray> GetContentBytes() override;

 private:
  void OnTextureShown();

  // Empty when the picked photo came without `ImageProperties`; the upload then uses the texture.
  QString filePath;
};
