/*
 * Passes page focus changes on to the page source, looking up the page's cell at the moment of
 * each notice and running each callback through Guarded; with no source bound, nothing is sent.
 */
#include "ui/list/page_notices.h"

void PageNotices::WillFocus(int page, bool isNextPage) const {
  if (!source || page >= window.Count()) return;
  const CellItem item = window.CellAt(page);
  Guarded([&] { source->PageWillFocus(page, isNextPage, item.cell, item.transform, OriginalPosition(page)); });
}

void PageNotices::Focused(int page, bool isNextPage) const {
  if (source) Guarded([&] { source->PageFocused(page, isNextPage, window.CellAt(page).cell); });
}

void PageNotices::WillUnFocus(int page, bool isNextPage) const {
  const CellItem item = window.CellAt(page);
  if (source) Guarded([&] { source->PageWillUnFocus(page, isNextPage, item.cell, item.transform); });
}

void PageNotices::UnFocused(int page, bool isNextPage) const {
  if (source) Guarded([&] { source->PageUnFocused(page, isNextPage, window.CellAt(page).cell); });
}

QPointF PageNotices::OriginalPosition(int page) const {
  const CellLayout& layout = window.Layout();
  const double start = layout.Positions().Start(layout.LineOf(page));
  // A line that starts at 300 gives -300 along the axis when the direction factor is 1, and 300
  // when it is -1.
  return PointOn(layout.Metrics().axis, -start * layout.Metrics().DirectionFactor());
}
