/*
 * Keeps a map from item index to live cell in step with the scroll position. Follow is the centre:
 * it drops dead cells, records changed sizes, shows what is missing, then places and shelves
 * everything. Reload, ReloadCell and SetSkippedItems change the state and finish with Follow.
 * Cells come from the pool through Show and return to it through PutBack, and the data source must
 * be bound before any of this runs.
 */
#include "ui/list/cell_window.h"

#include <QQuickWindow>
#include <QScopedValueRollback>

#include "ui/list/recyclable_scroll_rect.h"

namespace {
/// How far beyond the viewport what a cell draws outside its bounds may show.
constexpr double SPILL = 48;

/// The item that holds the focus, or would if the window were active.
const QQuickItem* FocusedItem(const QQuickWindow* window) {
  if (!window) return nullptr;
  if (const QQuickItem* active = window->activeFocusItem()) return active;
  // Without an active focus item, the chain of focus scopes is followed down to the item that
  // would receive the focus.
  const QQuickItem* item = window->contentItem();
  while (item && item->isFocusScope() && item->scopedFocusItem()) item = item->scopedFocusItem();
  return item;
}
}  // namespace

// Gives an empty item for an index without a cell, so callers test the result before using it.
CellItem CellWindow::CellAt(int index) const {
  const auto found = cells.find(index);
  return found == cells.end() ? CellItem() : CellItem(found->second);
}

void CellWindow::Clear() {
  // The map is emptied before anything is destroyed, so no entry can be found for a cell that is
  // going away. Static cells belong to the scene and go back to the pool instead.
  for (auto& [index, cell] : std::exchange(cells, {})) {
    cell.prototype.IsStatic() ? PutBack(cell) : Objects::Remove(cell.transform);
  }
  prototypes.clear();
  reloadTags.clear();
  shown.clear();
  skipped = {};
  layout.Clear();
}

void CellWindow::Reload(bool refill) {
  const int count = std::max(source->ItemsCount(), 0);
  const bool shrank = count < Count();
  extraItems = std::max(source->ExtraItemsVisible(), 0);
  // This comes before ReadPrototypes, which looks up each remaining cell's index in the new list
  // of prototypes and would read past its end.
  HideWhere([=](int index) { return index >= count; });
  // If no cell survives, the whole view lay beyond the new end. With items 40 to 49 shown and 20
  // left, the list starts again from 0.
  if (shrank && cells.empty()) {
    list.StopMovement();
    list.SetScrollPosition(0);
  }
  ReadPrototypes(count);
  Rearrange(refill);
  if (shrank) KeepWithinEnd();
  Follow();
}

void CellWindow::ReadPrototypes(int count) {
  List<CellPrototype> wanted;
  wanted.reserve(count);
  for (int index = 0; index < count; ++index) {
    const CellPrototype prototype = wanted.emplace_back(source->GetPrototypeCell(index));
    if (!prototype.Object()) Fail("RSR, No prototype cell defined IDataSource");
    if (prototype.IsStatic()) pool.AdoptStatic(static_cast<QQuickItem*>(prototype.Object()));
  }
  // Compares with the old prototypes, so it must run before they are replaced. A cell made from
  // another prototype cannot show the item any more.
  HideWhere([&](int index) { return wanted[index] != prototypes[index]; });
  prototypes = std::move(wanted);
}

void CellWindow::Rearrange(bool refill) {
  layout.Arrange(Count(), *source);
  for (auto& [index, cell] : cells) {
    layout.Fit(cell, index, *source);
    if (refill) {
      reloadTags.remove(index);
      Fill(cell, index);
    } else if (cell.filled) {
      // An unfilled cell is left out, since it does not show its item's data and its size would be
      // wrong for the record.
      layout.Measure(cell, index, *source);
    }
  }
}

// A tag lets an item be measured once until its data is reloaded. The first "a" gives true and a
// second one false, merely rebuilding the layout; a reload with data forgets the tags, so "a"
// counts again. An empty tag never counts as repeated.
bool CellWindow::AdmitReload(int index, const QString& tag, bool withData) {
  if (withData) reloadTags.remove(index);
  const bool repeated = !tag.isEmpty() && reloadTags[index].contains(tag);
  if (!tag.isEmpty()) reloadTags[index].insert(tag);
  // Fill measures the cell as soon as its data is set, so a request made from within that call
  // adds nothing.
  if (index == itemBeingFilled && !withData) return false;
  if (repeated && CellAt(index)) CellLayout::ForceLayoutRebuild(cells.at(index));
  return !repeated;
}

void CellWindow::ReloadCell(int index, bool withData) {
  // An item without a cell is filled and measured when it gets one.
  if (!CellAt(index)) return;
  ListCell& cell = cells.at(index);
  layout.Fit(cell, index, *source);
  // An unfilled cell is filled even when only a measurement was asked for, as there is no valid
  // content to measure yet.
  withData || !cell.filled ? Fill(cell, index) : layout.Measure(cell, index, *source);
  Follow();
}

void CellWindow::SetSkippedItems(IndexRange range) {
  skipped = range;
  // Cells left unfilled under the old range catch up here. The default range contains no index, so
  // passing it fills all of them.
  for (auto& [index, cell] : cells) {
    if (cell && !cell.filled && !skipped.Contains(index)) Fill(cell, index);
  }
  Follow();
}

bool CellWindow::IsStale() const {
  return list.ScrollPosition() != followedPosition || list.Metrics() != layout.Metrics() ||
         std::any_of(cells.begin(), cells.end(), [this](const auto& entry) {
           // A destroyed cell makes the window stale by itself, and the test keeps it from
           // reaching HasOutgrown.
           return !entry.second || layout.HasOutgrown(entry.second, entry.first);
         });
}

void CellWindow::Follow() {
  // Nothing matches here, but HideWhere also forgets destroyed cells, which the loops below would
  // otherwise hand to the layout.
  HideWhere([](int) { return false; });
  if (list.Metrics() != layout.Metrics()) Rearrange(false);
  for (const auto& [index, cell] : cells) {
    if (layout.HasOutgrown(cell, index)) layout.Record(cell, index);
  }
  // Read before ShowMissing, whose measuring may reveal the end. Only then can the position turn
  // out to lie beyond it.
  const bool endWasOpen = !layout.IsEndKnown();
  ShowMissing();
  if (endWasOpen) KeepWithinEnd();
  layout.PlaceContent();
  for (const auto& [index, cell] : cells) layout.Place(cell, index);
  Shelve();
  // Taken last, so that a correction by KeepWithinEnd does not make the window look stale at once.
  followedPosition = list.ScrollPosition();
}

// Not a cell that holds the focus, which a move would take from it and give back, nor one near enough to the view for
// a shadow or the like to reach into it.
void CellWindow::Shelve() {
  using Side = CellShelves::Side;
  // Without clipping, cells beyond the viewport can still be seen, so they must stay in the
  // content.
  const bool shelved = list.clip() && !list.IsDeck();
  if (shelved) shelves.Fit(layout.Metrics());
  shelvedAt = {list.ScrollPosition(), list.size()};
  const QQuickItem* focused = FocusedItem(list.window());
  const IndexRange lines = layout.LinesNear(SPILL);
  for (const auto& [index, cell] : cells) {
    QQuickItem* item = cell.transform.Get();
    if (!item) continue;
    const int line = layout.LineOf(index);
    const bool focus = focused && (item == focused || item->isAncestorOf(focused));
    const Side side = !shelved || focus || lines.Contains(line) ? Side::InView
                      : line < lines.first                      ? Side::Start
                                                                : Side::End;
    // Reparenting puts an item last among its new siblings, so a cell that returns to the content
    // has to be sorted in again.
    if (shelves.Keep(item, side) && side == Side::InView) Order(cells.find(index));
  }
}

void CellWindow::ShelveIfMoved() {
  if (shelvedAt != std::pair(list.ScrollPosition(), list.size())) Shelve();
}

// Cells lie in the content in the order of their items, which is the order in which they are drawn and reached.
void CellWindow::Order(std::map<int, ListCell>::const_iterator entry) {
  QQuickItem* item = entry->second.transform;
  // Only siblings can be stacked against each other, so neighbours that lie on a shelf are passed
  // over. If item 5 is shelved, item 4 goes before item 6.
  const auto next = std::find_if(std::next(entry), cells.cend(), [item](const auto& other) {
    return other.second && other.second.transform->parentItem() == item->parentItem();
  });
  if (next == cells.cend()) return RectTransform(item).SetAsLastSibling();
  if (next->second.transform.Get() != item) item->stackBefore(next->second.transform);
}

void CellWindow::PutBack(const ListCell& cell) {
  if (cell) shelves.Keep(cell.transform, CellShelves::Side::InView);
  pool.Put(cell, source->IsSetVisibleUsingCanvasGroupAlpha());
}

void CellWindow::KeepWithinEnd() {
  // Springing back from beyond an end that has just appeared would read as a push by the user.
  if (list.IsDragging() || list.ScrollPosition() <= list.MaxScrollPosition()) return;
  list.SetScrollPosition(list.MaxScrollPosition());
  // The corrected position may uncover lines that have no cells yet.
  ShowMissing();
}

void CellWindow::ShowMissing() {
  while (ShowNext()) continue;
}

bool CellWindow::ShowNext() {
  const IndexRange lines = layout.VisibleLines();
  const int perLine = layout.Metrics().CellsPerLine();
  const int extraLines = layout.Metrics().LinesFor(extraItems);
  const IndexRange wanted{std::max(lines.first - extraLines, 0) * perLine,
                          std::min((lines.last + extraLines + 1) * perLine, Count()) - 1};
  // Hiding first returns cells to the pool, where Show can pick them up again.
  HideWhere([wanted](int index) { return !wanted.Contains(index); });

  const auto showIfMissing = [this](int index) { return !cells.contains(index) && (Show(index), true); };
  // Goes forwards from the first visible item before turning to the extra items ahead of it, so
  // the viewport is filled first.
  for (int index = layout.FirstVisibleItem(); index <= wanted.last; ++index) {
    if (showIfMissing(index)) return true;
  }
  for (int index = layout.FirstVisibleItem() - 1; index >= wanted.first; --index) {
    if (showIfMissing(index)) return true;
  }
  return false;
}

void CellWindow::Show(int index) {
  const bool hidesByAlpha = source->IsSetVisibleUsingCanvasGroupAlpha();
  // The cell enters the map before the data source is called, so CellAt already finds it from
  // within the callbacks.
  const auto entry = cells.emplace(index, pool.Take(prototypes[index], index, hidesByAlpha)).first;
  ListCell& cell = entry->second;
  Order(entry);

  const bool isNew = !std::exchange(cell.announced, true);
  if (isNew) Guarded([&] { source->CellCreated(index, cell.cell, cell.transform); });
  Guarded([&] { layout.Fit(cell, index, *source); });
  // A skipped item may stay unfilled only if its line already has a size to be placed by and its
  // cell has been filled before.
  if (isNew || !skipped.Contains(index) || !layout.Positions().HasSize(layout.LineOf(index))) Fill(cell, index);
  shown.push_back(index);
}

void CellWindow::Fill(ListCell& cell, int index) {
  // AdmitReload reads this index; the rollback restores the outer one if fills are nested.
  const QScopedValueRollback filling(itemBeingFilled, index);
  Guarded([&] { source->SetCellData(cell.cell, index); });
  cell.filled = true;
  layout.Measure(cell, index, *source);
}

void CellWindow::HideWhere(const std::function<bool(int)>& matches) {
  for (auto entry = cells.begin(); entry != cells.end();) {
    // The iterator moves on before the entry is extracted, which invalidates only iterators to
    // that entry.
    const auto current = entry++;
    const int index = current->first;
    if (current->second && !matches(index)) continue;
    // A cell that something else has destroyed is only forgotten.
    const ListCell cell = cells.extract(current).mapped();
    PutBack(cell);
    // By now the cell is out of the map, so CellAt gives nothing for this index during the
    // callback.
    if (cell) Guarded([&] { source->CellHidden(cell.cell, index); });
  }
}
