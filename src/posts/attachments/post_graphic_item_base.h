#pragma once

#include "core/data/post_data.h"
#include "core/data/preview_source.h"
#include "core/events/custom_event.h"
#include "engine/scene/component.h"
#include "engine/text/format.h"
#include "posts/post_events.h"

class PathItemAsset;

/// What a preview request carries: the texture of a photo, or the view of a video.
struct GraphicItemEvent {
  enum class ItemType { Image, Video };

  ItemType itemType = ItemType::Image;
  Arg item;
};

/// Shows one attachment of a stored post, or shows and uploads one of a post that is being written.
class PostGraphicItemBase : public Component, public ICustomEventSender, public IPreviewSource {
  Q_OBJECT
  FIELD(PathItemAsset*, uploadAttachmentRequest)
  FIELD(QQuickItem*, deleteButton)
  Q_MOC_INCLUDE("core/rest/path_item_asset.h")

 public:
  /// A new view for this kind of medium, as the last child of `parent`. Whoever holds it gives it a size.
  static PostGraphicItemBase* Create(MediaType type, QQuickItem* parent);

  /// Shows a picked medium and starts its upload: [QImage, optional ImageProperties] for a photo, [path] for a video.
  /// A video that is too large sends "UploadLimit" and "DeleteMe" inside this call.
  virtual void Setup(const Args& args);
  virtual void SetupReadOnly(const Ref<Attachments>& att, const QString& postId);
  void SetPostId(const QString& postId) { myPostId = postId; }
  void MarkReadOnly();
  void MarkUndeletable() { deleteButton->setVisible(false); }

  /// A still picture of the medium; null while it has not loaded.
  virtual QImage GetPreview() const { return {}; }
  /// Whether the medium fits inside the view (the default) or covers it.
  void SetAspectRatioMode(Picture::FillMode mode);
  /// Width over height of the medium; 1 while it has not loaded.
  double AspectRatio() const { return Display()->AspectRatio(); }

  bool HasErrors() const { return hasErrors; }
  bool IsUploading() const { return isUploading; }
  /// `EMPTY_GUID` until an upload succeeds.
  const QString& UploadedContentGuid() const { return uploadedContentGuid; }
  bool IsUploaded() const { return uploadedContentGuid != EMPTY_GUID; }
  bool IsLoaded() const { return !Display()->IsEmpty(); }
  bool IsReadOnly() const { return readOnlyMode; }
  const QString& PostId() const { return myPostId; }

  Q_INVOKABLE void OnPressedDeleteMe() { SendEvent(AttachmentEvents::DELETE_ME, RemoveAttachmentArgs{}); }
  Q_INVOKABLE virtual void OnPressedPreviewMe() { SendEvent(AttachmentEvents::PREVIEW_ME, itemEvent); }

 protected:
  virtual Picture* Display() const = 0;
  virtual QString GetContentType() const { return {}; }
  /// No bytes when there is nothing to upload.
  virtual Async<QByteArray> GetContentBytes() { co_return {}; }

  void SendAttachment() { upload = Run(Upload()); }
  void MarkFailed() { hasErrors = true; }

  std::optional<GraphicItemEvent> itemEvent;
  Picture::FillMode fillMode = Picture::Fit;

 private:
  Task Upload();

  Routine upload;
  QString uploadedContentGuid = EMPTY_GUID;
  QString myPostId;
  bool hasErrors = false;
  bool isUploading = false;
  bool readOnlyMode = false;
};

using AttachmentViews = List<PostGraphicItemBase*>;
