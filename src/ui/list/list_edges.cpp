#include "ui/list/list_edges.h"

#include <cmath>

#include "ui/list/data_source.h"

namespace {
constexpr double TOLERANCE = 0.01;

/// Sets `pending` when `begins`, clears it when `ends`, and tells whether it has just been set.
bool Latch(bool& pending, bool begins, bool ends) {
  const bool before = pending;
  pending = before ? !ends : begins;
  return pending && !before;
}
}  // namespace

void ListEdges::Check(const ListExtent& extent, double pullThreshold, double pushThreshold, IDataSource& source) {
  if (std::abs(extent.leadingEdge - lastPosition) < TOLERANCE) return;
  lastPosition = extent.leadingEdge;

  const double trailingEdge = extent.leadingEdge + extent.viewLength;
  const double pull = -std::nearbyint(extent.leadingEdge);
  // A list shorter than its viewport is not being pushed while it rests.
  const double push = std::nearbyint(trailingEdge - std::max(extent.contentLength, extent.viewLength));
  const bool pulled = Latch(pullToRefresh, pull >= pullThreshold, pull <= pullThreshold);
  const bool pushed = Latch(pushToClose, push >= pushThreshold, push <= 0);

  const bool atStart = extent.leadingEdge <= TOLERANCE;
  const bool atEnd = extent.showsLastItem && trailingEdge >= extent.contentLength - TOLERANCE;
  if (!atStart && !atEnd) Rearm();
  const bool reachedStart = atStart && std::exchange(canCallReachedScrollStart, false);
  const bool reachedEnd = atEnd && std::exchange(canCallReachedScrollEnd, false);

  if (pulled) source.PullToRefresh();
  if (pushed) source.PushToClose();
  if (reachedStart) source.ReachedScrollStart();
  if (reachedEnd) source.ReachedScrollEnd();
}
