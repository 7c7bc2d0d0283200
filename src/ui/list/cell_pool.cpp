/*
 * Hands out cells by prototype and takes them back once hidden. A static prototype is its own
 * single cell, while a template is instantiated whenever its queue is empty. AdoptStatic brings
 * static objects into the content first, Take then reuses or makes a cell, and Put queues it again
 * under the same key.
 */
#include "ui/list/cell_pool.h"

#include "ui/list/recyclable_scroll_rect.h"

void CellPool::AdoptStatic(QQuickItem* object) {
  if (!pools.try_emplace(object).second) return;
  RectTransform(object).SetParent(list.Content());
  SetOpaque(object, false);
}

ListCell CellPool::Take(CellPrototype prototype, int index, bool hidesByAlpha) {
  auto& pool = pools[prototype.Object()];
  // Pooled cells can be destroyed from elsewhere, so dead ones are dropped before the queue is
  // judged empty.
  std::erase_if(pool, [](const ListCell& cell) { return !cell; });
  ListCell taken = pool.empty() ? Make(prototype) : std::move(pool.front());
  if (!pool.empty()) pool.pop_front();

  taken.cell->cellIndex = index;
  taken.filled = false;
  if (!prototype.IsStatic()) taken.transform->setObjectName(taken.templateName + ' ' + QString::number(index));
  // An unannounced cell gets both switches, because AdoptStatic has made a static one transparent
  // even in a list that hides cells by deactivating them.
  if (hidesByAlpha || !taken.announced) SetOpaque(taken.transform, true);
  if (!hidesByAlpha || !taken.announced) Objects::SetActive(taken.transform.Get(), true);
  return taken;
}

void CellPool::Put(ListCell cell, bool hidesByAlpha) {
  if (!cell) return;
  hidesByAlpha ? SetOpaque(cell.transform, false) : Objects::SetActive(cell.transform.Get(), false);
  pools[cell.prototype.Object()].push_back(std::move(cell));
}

ListCell CellPool::Make(CellPrototype prototype) {
  QQuickItem* object = prototype.IsStatic()
                           ? static_cast<QQuickItem*>(prototype.Object())
                           : Objects::Instantiate(static_cast<QQmlComponent*>(prototype.Object()), list.Content());
  for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    // A cell that resizes itself thereby asks for a frame, in which CellWindow::IsStale can notice
    // it.
    QObject::connect(object, changed, &list, [] { RequestFrame(); });
  }
  ICell* cell = Objects::GetComponent<ICell>(object);
  if (!cell) cell = AddComponent<BaseCell>(object);
  cell->list = &list;
  return {{cell, object}, prototype, object->objectName().isEmpty() ? "Cell" : object->objectName()};
}

void CellPool::SetTouchable(QQuickItem* object, bool touchable) {
  object->setEnabled(touchable);
  Objects::SetBlocksRaycasts(object, touchable);
}

void CellPool::SetOpaque(QQuickItem* object, bool opaque) {
  object->setOpacity(opaque ? 1 : 0);
  SetTouchable(object, opaque);
}
