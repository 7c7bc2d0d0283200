#pragma once

#include <QQmlComponent>

#include "ui/list/cell.h"

/// What shows an item: a template, whose copies are recycled, or a scene object that is itself the (static) cell.
class CellPrototype {
 public:
  CellPrototype() = default;
  CellPrototype(QQmlComponent* source) : object(source) {}
  CellPrototype(QQuickItem* staticCell) : object(staticCell) {}

  QObject* Object() const { return object; }
  bool IsStatic() const { return object && object->isQuickItemType(); }
  bool operator==(const CellPrototype&) const = default;

 private:
  QObject* object = nullptr;
};

/// Tells a recycling list what to show and hears what the user does with it.
class IDataSource {
 public:
  virtual ~IDataSource() = default;

  /// Read at every reset and reload.
  virtual int ItemsCount() const = 0;
  virtual CellPrototype GetPrototypeCell(int cellIndex) const = 0;
  /// Fills a cell: `if (auto* row = cell->As<UserRow>()) row->Show(users[cellIndex]);`.
  virtual void SetCellData(ICell* cell, int cellIndex) = 0;

  /// Cells kept beyond each edge of the viewport.
  virtual int ExtraItemsVisible() const { return 2; }
  /// Whether `GetCellSize` gives the sizes along the axis. Otherwise, and where it is negative, cells are measured.
  virtual bool IsCellSizeKnown() const { return false; }
  virtual double GetCellSize(int cellIndex) const { return -1; }
  /// Whether pooled cells stay active, only transparent and untouchable, or are deactivated.
  virtual bool IsSetVisibleUsingCanvasGroupAlpha() const { return true; }
  /// Whether the cell reaches from edge to edge across the axis.
  virtual bool IgnoreContentPadding(int cellIndex) const { return false; }

  /// Once for each cell, before it is first filled.
  virtual void CellCreated(int cellIndex, ICell* cell, QQuickItem* cellGo) {}
  virtual void CellHidden(ICell* cell, int cellIndex) {}
  virtual void ScrolledToCell(ICell* cell, int cellIndex) {}

  /// The user over-scrolled the start, or the end, by the list's threshold.
  virtual void PullToRefresh() {}
  virtual void PushToClose() {}
  virtual void ReachedScrollStart() {}
  virtual void ReachedScrollEnd() {}
  /// The last item has just got its cell.
  virtual void LastItemInScrollIsVisible() {}
};

/// Hears a paged list turn its pages. `cell` and `rect` are null for a page that has no cell at that moment.
class IPageSource {
 public:
  virtual ~IPageSource() = default;

  virtual void PageFocused(int cellIndex, bool isNextPage, ICell* cell) {}
  virtual void PageUnFocused(int cellIndex, bool isNextPage, ICell* cell) {}
  virtual void PageWillFocus(int cellIndex, bool isNextPage, ICell* cell, QQuickItem* rect, QPointF originalPosition) {}
  virtual void PageWillUnFocus(int cellIndex, bool isNextPage, ICell* cell, QQuickItem* rect) {}
};
