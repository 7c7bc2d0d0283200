#pragma once

#include "ui/list/cell_pool.h"
#include "ui/list/item_positions.h"
#include "ui/list/list_metrics.h"

/// A run of lines or items, both ends included.
struct IndexRange {
  bool Contains(int index) const { return index >= first && index <= last; }

  int first = 0;
  int last = -1;
};

/// Sizes, measures and places a list's cells, and keeps the screen still when a line before the viewport changes size.
class CellLayout {
 public:
  explicit CellLayout(RecyclableScrollRect& list) : list(list) {}

  const ListMetrics& Metrics() const { return metrics; }
  const ItemPositions& Positions() const { return positions; }
  int LineOf(int index) const { return index / metrics.CellsPerLine(); }
  int FirstVisibleItem() const { return firstLine * metrics.CellsPerLine(); }
  bool IsEndKnown() const { return positions.Count() == 0 || positions.HasSize(positions.Count() - 1); }

  void Clear();
  /// Takes over the list's settings, its count and the sizes that are known without measuring.
  void Arrange(int count, const IDataSource& source);
  /// The lines in the viewport. It ends at a line that was never measured, since what follows it is unknown.
  IndexRange VisibleLines();
  /// The lines within `margin` of where the viewport lies over the content.
  IndexRange LinesNear(double margin) const;

  /// Gives a cell the sizes that do not depend on its data.
  void Fit(ListCell& cell, int index, const IDataSource& source) const;
  void Measure(const ListCell& cell, int index, const IDataSource& source);
  /// Whether a cell has another size than its item's record.
  bool HasOutgrown(const ListCell& cell, int index) const;
  void Record(const ListCell& cell, int index);
  static void ForceLayoutRebuild(const ListCell& cell);

  void PlaceContent() const;
  void Place(const ListCell& cell, int index) const;

 private:
  /// Negative for an item that must be measured.
  double KnownSize(int index, const IDataSource& source) const;
  void Resize(int line, double size);
  /// Between two distances from the list's start.
  IndexRange LinesBetween(double leading, double trailing) const;

  RecyclableScrollRect& list;
  ListMetrics metrics;
  ItemPositions positions;
  int firstLine = 0;
};
