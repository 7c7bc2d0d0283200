#include "ui/list/cell_shelves.h"

#include "engine/scene/objects.h"
#include "ui/list/recyclable_scroll_rect.h"

void CellShelves::Fit(const ListMetrics& metrics) {
  QQuickItem* content = list.Content();
  reversed = metrics.reversed;
  const double view = metrics.ViewLength();
  const double length = Along(metrics.axis, content->size());
  if (length + view > reach) reach = 2 * (length + view);
  // A cell's own position on a shelf lies within the content's length, so these keep the whole of it a view away.
  const double across = Along(Across(metrics.axis), content->mapToItem(&list, QPointF()));
  for (QQuickItem* shelf : {Shelf(Side::Start), Shelf(Side::End)}) {
    shelf->setSize(content->size());
    shelf->setPosition(PointOn(metrics.axis, shelf == before ? -reach : 2 * view, across));
  }
}

bool CellShelves::Keep(QQuickItem* cell, Side side) {
  QQuickItem* wanted = side == Side::InView ? list.Content() : Shelf(side);
  if (cell->parentItem() == wanted) return false;
  cell->setParentItem(wanted);
  return true;
}

void CellShelves::SetActive(bool on) {
  active = on;
  for (QQuickItem* shelf : {before.get(), after.get()}) Objects::SetActive(shelf, on);
}

QQuickItem* CellShelves::Shelf(Side side) {
  // The start of a reversed list lies at its bottom or right.
  QPointer<QQuickItem>& shelf = (side == Side::Start) != reversed ? before : after;
  if (!shelf) {
    shelf = new QQuickItem(&list);
    shelf->setParentItem(&list);
    shelf->setObjectName(&shelf == &before ? "shelf before the view" : "shelf after the view");
    Objects::SetActive(shelf, active);
  }
  return shelf;
}
