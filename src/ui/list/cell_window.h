#pragma once

#include <QHash>
#include <QSet>

#include "ui/list/cell_layout.h"
#include "ui/list/cell_shelves.h"

/// The cells that a list shows: those of the lines in the viewport and of a few more on each side.
class CellWindow {
 public:
  explicit CellWindow(RecyclableScrollRect& list) : list(list), pool(list), layout(list), shelves(list) {}

  void Bind(IDataSource* dataSource) { source = dataSource; }
  IDataSource& Source() const { return *source; }
  CellPool& Pool() { return pool; }
  const CellLayout& Layout() const { return layout; }
  const CellShelves& Shelves() const { return shelves; }
  CellShelves& Shelves() { return shelves; }
  int Count() const { return prototypes.Count(); }
  int ExtraItems() const { return extraItems; }
  const std::map<int, ListCell>& Cells() const { return cells; }
  CellItem CellAt(int index) const;

  /// Destroys the shown cells and forgets all items.
  void Clear();
  /// Takes over the data source's items.
  void Reload(bool refill);
  /// Notes a reload and tells whether the item is to be measured for it.
  bool AdmitReload(int index, const QString& tag, bool withData);
  void ReloadCell(int index, bool withData);
  /// Items in this range are only flown over: their cells are not filled until the range is replaced.
  void SetSkippedItems(IndexRange range);

  /// Whether the list has moved or has been resized, or a cell has, since the last `Follow`.
  bool IsStale() const;
  /// Shows, hides and places cells until they match the viewport.
  void Follow();
  /// Puts each cell into the content or onto the shelf on its side of the viewport, as the list lies now.
  void Shelve();
  /// The same, if the list has moved or been resized since.
  void ShelveIfMoved();
  /// The items that got a cell since the last call.
  List<int> TakeShown() { return std::exchange(shown, {}); }

 private:
  void ReadPrototypes(int count);
  void Rearrange(bool refill);
  void KeepWithinEnd();
  void ShowMissing();
  /// Shows one missing cell, after hiding those that are too far away. False when none is missing.
  bool ShowNext();
  void Show(int index);
  void HideWhere(const std::function<bool(int)>& matches);
  void Order(std::map<int, ListCell>::const_iterator entry);
  /// Before a cell goes back to the pool, whose cells lie in the content.
  void PutBack(const ListCell& cell);
  void Fill(ListCell& cell, int index);

  RecyclableScrollRect& list;
  IDataSource* source = nullptr;
  CellPool pool;
  CellLayout layout;
  CellShelves shelves;
  List<CellPrototype> prototypes;
  std::map<int, ListCell> cells;
  QHash<int, QSet<QString>> reloadTags;
  List<int> shown;
  IndexRange skipped;
  int extraItems = 0;
  int itemBeingFilled = -1;
  double followedPosition = 0;
  /// Where the list lay, and its size, when its cells were last shelved.
  std::pair<double, QSizeF> shelvedAt;
};
