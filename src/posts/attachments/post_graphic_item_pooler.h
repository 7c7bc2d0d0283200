#pragma once

#include "posts/attachments/post_graphic_item_base.h"

/// The read-only attachment views of one card or cell, reused for each post that it shows. They fill this item, unless
/// they are moved into a pager.
class PostGraphicItemPooler : public Widget {
  Q_OBJECT

 public:
  /// One view per attachment, in their order; the other views are hidden. Absent attachments are skipped.
  AttachmentViews GetPostGraphicItems(const List<Ref<Attachments>>& attachments);
  /// Shows only the post's first attachment, as a thumbnail does: a photo covers the item. Null without one.
  PostGraphicItemBase* ShowFirst(const PostData& post, ICustomEventListener* listener);
  void DisableAllItems() { GetPostGraphicItems({}); }
  /// Of all pooled photos, in use or not; at least 1.
  double GetBiggestImageAspectRatio() const;

 protected:
  void OnDestroyed() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  struct PostGraphicData {
    MediaType type;
    Weak<PostGraphicItemBase> controller;
  };

  PostGraphicItemBase* TakeView(MediaType type, const AttachmentViews& taken);

  List<PostGraphicData> pooledItems;
};
