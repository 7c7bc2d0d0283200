/*
 * Creates attachment views from templates and keeps the state that their subclasses share. A
 * picked medium goes through `Setup`, then the subclass calls `SendAttachment`, which runs
 * `Upload`; a stored one goes through `SetupReadOnly` and is not uploaded.
 */
#include "posts/attachments/post_graphic_item_base.h"

#include "core/rest/request.h"

PostGraphicItemBase* PostGraphicItemBase::Create(MediaType type, QQuickItem* parent) {
  const QString name = type == MediaType::Video ? "Video" : type == MediaType::Gif ? "Gif" : "Photo";
  return Objects::Instantiate<PostGraphicItemBase>(Objects::LoadTemplate("posts/attachments/" + name + "Attachment"),
                                                   parent);
}

void PostGraphicItemBase::Setup(const Args&) {
  // An earlier upload must end first, or its result could overwrite the state that is reset here.
  upload.Stop();
  uploadedContentGuid = EMPTY_GUID;
  hasErrors = isUploading = readOnlyMode = false;
  deleteButton->setVisible(true);
}

void PostGraphicItemBase::SetupReadOnly(const Ref<Attachments>&, const QString& postId) {
  SetPostId(postId);
  MarkReadOnly();
}

void PostGraphicItemBase::MarkReadOnly() {
  readOnlyMode = true;
  MarkUndeletable();
}

void PostGraphicItemBase::SetAspectRatioMode(Picture::FillMode mode) { Display()->SetFillMode(fillMode = mode); }

Task PostGraphicItemBase::Upload() {
  const QString contentType = GetContentType();
  const QByteArray bytes = co_await GetContentBytes();
  // This return leaves `hasErrors` alone, so a failure that the subclass marked while reading
  // stays visible.
  if (bytes.isEmpty() || contentType.isEmpty()) co_return;

  isUploading = true;
  const QUuid id = (co_await Post(uploadAttachmentRequest).Raw(bytes, contentType).As<QUuid>()).ValueOr();
  isUploading = false;
  hasErrors = id.isNull();
  uploadedContentGuid = id.toString(QUuid::WithoutBraces);
}

#include "moc_post_graphic_item_base.cpp"
