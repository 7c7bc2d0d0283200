#pragma once

#include "posts/attachments/post_graphic_item_base.h"

/// Attachment views side by side, each at most square. It shows only while it has any.
class AttachmentRow : public Widget {
  Q_OBJECT
  OPTIONAL_FIELD(double, spacing, 0)

 public:
  const AttachmentViews& Views() const { return views; }
  /// Moves a view here.
  void Add(PostGraphicItemBase* view);
  /// Destroys one of its views.
  void Remove(PostGraphicItemBase* view);
  /// Lets go of all views, for the caller to place elsewhere.
  AttachmentViews TakeAll();

 protected:
  void OnCreated() override { Arrange(); }
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void Arrange();

  AttachmentViews views;
};
