/*
 * Lets a cell find its list and ask to be reloaded.
 */
#include "ui/list/cell.h"

#include "ui/list/recyclable_scroll_rect.h"

RecyclableScrollRect* ICell::ScrollRect() const { return qobject_cast<RecyclableScrollRect*>(list); }

void ICell::ReloadOwnCell(const QString& reloadTag, bool reloadCellData) {
  RecyclableScrollRect* owner = ScrollRect();
  // A pooled cell keeps its old index, which another cell may show by now.
  if (owner && owner->GetCellAtIndex(cellIndex).cell.Get() == this) {
    owner->ReloadCell(cellIndex, reloadTag, reloadCellData);
  }
}

QML_TYPE(BaseCell)

#include "moc_cell.cpp"
