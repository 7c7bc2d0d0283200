/*
 * Keeps the size and place of each line along the scroll axis, and from them finds the lines in
 * view, sizes the content and places the cells. `Arrange` comes first, as it takes the metrics
 * that the other methods read and enters the sizes known in advance. Other cells go through `Fit`
 * and then `Measure`, which lays them out and records their length. `firstLine` is shared:
 * searches start from it, and `Resize` uses it to tell whether a line lies before the view.
 */
#include "ui/list/cell_layout.h"

#include "ui/list/recyclable_scroll_rect.h"

namespace {
void SetLength(QQuickItem* item, Axis axis, double length) {
  axis == Qt::Vertical ? item->setHeight(length) : item->setWidth(length);
}
}  // namespace

void CellLayout::Clear() {
  positions = {};
  firstLine = 0;
}

void CellLayout::Arrange(int count, const IDataSource& source) {
  metrics = list.Metrics();
  positions.Arrange(metrics.LinesFor(count), metrics.LeadingPadding(), metrics.TrailingPadding(), metrics.spacing);
  // The remembered line outlives a new arrangement, but must exist in it.
  firstLine = std::clamp(firstLine, 0, std::max(positions.Count() - 1, 0));
  for (int line = 0; line < positions.Count(); ++line) {
    if (const double size = KnownSize(line, source); size >= 0) Resize(line, size);
  }
  PlaceContent();
}

double CellLayout::KnownSize(int index, const IDataSource& source) const {
  // All lines of a grid have the same size, so its cells are not measured. For other lists, -1
  // means that the size is only known after a layout.
  if (metrics.IsGrid()) return Along(metrics.axis, metrics.gridCellSize);
  return source.IsCellSizeKnown() ? source.GetCellSize(index) : -1;
}

IndexRange CellLayout::VisibleLines() {
  const double leading = list.ScrollPosition();
  const IndexRange lines = LinesBetween(leading, leading + metrics.ViewLength());
  firstLine = std::max(lines.first, 0);
  return lines;
}

// As the window would draw them now: before the next frame, a reversed list that has been resized still lies where it
// was placed for its old size.
IndexRange CellLayout::LinesNear(double margin) const {
  const QRectF view = list.Content()->mapRectFromItem(&list, QRectF({}, list.size()));
  const double from = Along(metrics.axis, view.topLeft());
  const double to = from + Along(metrics.axis, view.size());
  const double length = Along(metrics.axis, list.Content()->size());
  // A reversed list counts from the far end of its content: with a length of 1000, a view from 700
  // to 900 covers 100 to 300.
  return metrics.reversed ? LinesBetween(length - to - margin, length - from + margin)
                          : LinesBetween(from - margin, to + margin);
}

// From the first line in view the last time, as the view seldom moves far.
IndexRange CellLayout::LinesBetween(double leading, double trailing) const {
  if (positions.Count() == 0) return {};
  const auto endsBefore = [this](int line, double edge) {
    // The last line and a line without a size do not count as passed, so the search forward halts
    // there and the range may end before the view does.
    return line + 1 < positions.Count() && positions.HasSize(line) && positions.End(line) <= edge;
  };
  int first = std::min(firstLine, positions.Count() - 1);
  while (first > 0 && (leading <= 0 || !endsBefore(first - 1, leading))) --first;
  while (leading > 0 && endsBefore(first, leading)) ++first;
  int last = first;
  while (endsBefore(last, trailing) && positions.Start(last + 1) < trailing) ++last;
  return {first, last};
}

void CellLayout::Fit(ListCell& cell, int index, const IDataSource& source) const {
  if (metrics.IsGrid()) return cell.transform->setSize(metrics.gridCellSize);
  // Kept in the cell, because `Place` needs it for the position across the axis.
  cell.ignoresPadding = source.IgnoreContentPadding(index);
  if (metrics.stretch) SetLength(cell.transform, Across(metrics.axis), metrics.StretchedSize(cell.ignoresPadding));
  if (const double size = KnownSize(index, source); size >= 0) SetLength(cell.transform, metrics.axis, size);
}

void CellLayout::Measure(const ListCell& cell, int index, const IDataSource& source) {
  // A known size was already set by `Fit`; only the others need the cost of a layout.
  if (KnownSize(index, source) < 0) ForceLayoutRebuild(cell);
  Record(cell, index);
}

void CellLayout::ForceLayoutRebuild(const ListCell& cell) {
  if (!cell.prototype.IsStatic()) {
    for (QQuickItem* inner : cell.cell->CellsNeededForVisualUpdate()) RectTransform(inner).RebuildLayout();
  }
  RectTransform(cell.transform).RebuildLayout();
}

bool CellLayout::HasOutgrown(const ListCell& cell, int index) const {
  // Any difference counts, so a cell that has shrunk is reported too.
  return cell.filled && !metrics.IsGrid() && Along(metrics.axis, cell.transform->size()) != positions.Size(index);
}

void CellLayout::Record(const ListCell& cell, int index) {
  if (!metrics.IsGrid()) Resize(index, Along(metrics.axis, cell.transform->size()));
}

void CellLayout::Resize(int line, double size) {
  const double growth = size - positions.Size(line);
  positions.SetSize(line, size);
  // When a line before the view grows from 80 to 100, all that follows shifts by 20. Moving the
  // scroll position by the same 20 keeps the visible lines still.
  if (growth != 0 && line < firstLine && !list.IsAnimating()) list.SetScrollPosition(list.ScrollPosition() + growth);
}

void CellLayout::PlaceContent() const {
  QQuickItem* content = list.Content();
  const double length = positions.TotalLength();
  const QPointF size = PointOn(metrics.axis, length, Along(Across(metrics.axis), metrics.viewport));
  content->setSize({size.x(), size.y()});
  // Reversed content lines up with the far end of the view: in a view of 600, a length of 1000 is
  // put at -400 and one of 400 at 200.
  content->setPosition(PointOn(metrics.axis, metrics.reversed ? metrics.ViewLength() - length : 0));
}

void CellLayout::Place(const ListCell& cell, int index) const {
  const int line = LineOf(index);
  // In a deck all cards share the scroll position, and so lie on one another.
  const double start = list.IsDeck() ? list.ScrollPosition() : positions.Start(line);
  // Mirrored for a reversed list: in a length of 1000, a line of 50 that starts at 100 is put at
  // 850, leaving 100 after it.
  const double along = metrics.reversed ? positions.TotalLength() - start - positions.Size(line) : start;
  const double size = Along(Across(metrics.axis), cell.transform->size());
  cell.transform->setPosition(PointOn(metrics.axis, along, metrics.CrossPosition(index, size, cell.ignoresPadding)));
}
