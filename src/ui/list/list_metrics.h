#pragma once

#include <QMarginsF>

#include "engine/scroll/axis.h"

/// A list's layout settings at one moment, and the geometry that follows from them. A line is one cell, or one row or
/// column of a grid.
struct ListMetrics {
  bool operator==(const ListMetrics&) const = default;

  bool IsGrid() const { return gridConstraint > 0; }
  int CellsPerLine() const { return std::max(gridConstraint, 1); }
  int LinesFor(int items) const { return (items + CellsPerLine() - 1) / CellsPerLine(); }
  /// Turns a scroll position into the content's anchored position, and back.
  double DirectionFactor() const { return (axis == Qt::Vertical) == reversed ? -1 : 1; }
  double ViewLength() const { return Along(axis, viewport); }
  double LeadingPadding() const { return Padding(axis, !reversed); }
  double TrailingPadding() const { return Padding(axis, reversed); }

  /// The size of a stretched cell across the axis.
  double StretchedSize(bool ignorePadding) const;
  /// Where the cell of an item begins across the axis.
  double CrossPosition(int index, double cellSize, bool ignorePadding) const;

  Axis axis = Qt::Vertical;
  bool reversed = false;
  QSizeF viewport;
  QMarginsF padding;
  double spacing = 0;
  bool stretch = true;
  Qt::Alignment alignment;
  int gridConstraint = 0;
  QSizeF gridCellSize;
  double crossSpacing = 0;

 private:
  double Padding(Axis of, bool topOrLeft) const;
};
