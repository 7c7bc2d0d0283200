/*
 * Works out the sizes and positions of cells across the list's axis from the viewport, padding,
 * alignment and grid settings.
 */
#include "ui/list/list_metrics.h"

double ListMetrics::Padding(Axis of, bool topOrLeft) const {
  if (of == Qt::Vertical) return topOrLeft ? padding.top() : padding.bottom();
  return topOrLeft ? padding.left() : padding.right();
}

double ListMetrics::StretchedSize(bool ignorePadding) const {
  const Axis across = Across(axis);
  const double paddings = ignorePadding ? 0 : Padding(across, true) + Padding(across, false);
  return std::max(Along(across, viewport) - paddings, 0.0);
}

double ListMetrics::CrossPosition(int index, double cellSize, bool ignorePadding) const {
  const Axis across = Across(axis);
  const double near = ignorePadding ? 0 : Padding(across, !reversed);
  const double far = ignorePadding ? 0 : Padding(across, reversed);
  const double pitch = cellSize + crossSpacing;
  // Room is what the line leaves free, before padding. Two cells of 100 with spacing 10 in a
  // viewport of 300 leave 90; centred without padding, the second begins at 110 + 45 = 155.
  const double room = Along(across, viewport) - (CellsPerLine() * pitch - crossSpacing);
  const double inLine = index % CellsPerLine() * pitch;

  if (alignment.testFlag(across == Qt::Horizontal ? Qt::AlignHCenter : Qt::AlignVCenter)) {
    return inLine + (IsGrid() ? room / 2 + near - far : (room + near - far) / 2);
  }
  return inLine + (alignment.testFlag(across == Qt::Horizontal ? Qt::AlignRight : Qt::AlignBottom) ? room - far : near);
}
