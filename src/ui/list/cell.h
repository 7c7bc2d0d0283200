#pragma once

#include "engine/scene/component.h"

class RecyclableScrollRect;

/// What a recycling list knows of the component on a cell's root. Most cells derive from `BaseCell`.
class ICell {
 public:
  virtual ~ICell() = default;

  /// The item that the cell shows, or last showed.
  int CellIndex() const { return cellIndex; }
  /// Null for a cell that is used outside a list.
  RecyclableScrollRect* ScrollRect() const;
  /// Has the list measure this cell again; nothing happens while it is pooled or outside a list.
  void ReloadOwnCell(const QString& reloadTag = {}, bool reloadCellData = false);

  /// This cell as its own class, or null.
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }

  /// Items inside the cell that are laid out, in this order, before the cell as a whole is laid out and measured.
  virtual List<QQuickItem*> CellsNeededForVisualUpdate() const { return {}; }

 private:
  friend class CellPool;

  int cellIndex = 0;
  QPointer<QQuickItem> list;
};

/// The plain cell component, which the list adds to a cell that has none.
class BaseCell : public Component, public ICell {
  Q_OBJECT
  LIST_FIELD(QQuickItem, cellsNeededForVisualUpdate)

 public:
  List<QQuickItem*> CellsNeededForVisualUpdate() const override { return cellsNeededForVisualUpdate; }
};

/// A cell and its scene object; both are null for an item that is not shown.
struct CellItem {
  explicit operator bool() const { return cell && transform; }
  /// The cell as its own class, or null.
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(cell.Get());
  }

  Weak<ICell> cell;
  Weak<QQuickItem> transform;
};
