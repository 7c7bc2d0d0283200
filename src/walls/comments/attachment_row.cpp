/*
 * Keeps attachment views in a row, laid out afresh whenever one is added or removed or the row
 * changes size.
 */
#include "walls/comments/attachment_row.h"

void AttachmentRow::Add(PostGraphicItemBase* view) {
  views.push_back(view);
  view->Rect().SetParent(this);
  view->SetAspectRatioMode(Picture::Crop);
  Arrange();
}

void AttachmentRow::Remove(PostGraphicItemBase* view) {
  if (!views.Remove(view)) return;
  Objects::Remove(view->Item());
  Arrange();
}

AttachmentViews AttachmentRow::TakeAll() {
  setVisible(false);
  return std::exchange(views, {});
}

void AttachmentRow::geometryChange(const QRectF& now, const QRectF& before) {
  Widget::geometryChange(now, before);
  if (!views.empty()) Arrange();
}

void AttachmentRow::Arrange() {
  setVisible(!views.empty());
  for (int i = 0; i < views.Count(); ++i) {
    // With width 320, height 100 and spacing 10, two views get a pitch of min(110, 165) = 110 and
    // are 100 wide; five get 66 and shrink to 56.
    const double pitch = std::min(height() + spacing, (width() + spacing) / views.Count());
    views[i]->Item()->setPosition({i * pitch, 0});
    views[i]->Item()->setSize({std::max(pitch - spacing, 0.0), height()});
  }
}

QML_TYPE(AttachmentRow)
#include "moc_attachment_row.cpp"
