#pragma once

#include <QPointer>

#include "ui/list/list_metrics.h"

class QQuickItem;
class RecyclableScrollRect;

/// Where a clipping list keeps the cells that lie beyond its viewport: on one of two still items beside its content,
/// far before the view or far after it along the list's axis. There a cell stays shown, laid out, filled and on, so it
/// comes into view ready; but as it does not move with the content, Qt Quick's renderer, which goes over every node
/// that moves in each frame, passes it by while the list scrolls. Something in a shelved cell that maps itself to the
/// list finds itself on its own side of the view, but farther away: ask the list where a cell lies.
class CellShelves {
 public:
  /// Which side of the viewport a cell lies on, in the list's order.
  enum class Side { InView, Start, End };

  explicit CellShelves(RecyclableScrollRect& list) : list(list) {}

  /// Moves the shelves beyond the view as it now is, for cells within the content's bounds.
  void Fit(const ListMetrics& metrics);
  /// Moves a cell onto the shelf on its side, or back into the content. False if it was there.
  bool Keep(QQuickItem* cell, Side side);
  /// Whether the item lies on a shelf.
  bool Holds(const QQuickItem* item) const {
    const QQuickItem* parent = item->parentItem();
    return parent && (parent == before || parent == after);
  }
  /// Switches the shelved cells on or off with the content.
  void SetActive(bool on);

 private:
  QQuickItem* Shelf(Side side);

  RecyclableScrollRect& list;
  /// Before and after the view, in the list's coordinates.
  QPointer<QQuickItem> before;
  QPointer<QQuickItem> after;
  bool reversed = false;
  bool active = true;
  /// How far before the view the first shelf lies; it grows with the content but never shrinks, so that it rarely
  /// moves.
  double reach = 0;
};
