#pragma once

#include "ui/list/cell_window.h"

/// The look of a paged list in card mode: its cells lie on one another and the top one follows the finger.
class CardDeck {
 public:
  CardDeck(RecyclableScrollRect& list, const CellWindow& window) : list(list), window(window) {}

  /// Orders the cards around the current page; `pageToStaggerAnimationFor`, unless -1, stays above them all.
  void SetCardsZIndices(int pageToStaggerAnimationFor = -1) const;
  void DragTopCard(QPointF delta) const;
  /// Puts the top card back and tells how far along the axis it was from its place.
  double ReleaseTopCard() const;

 private:
  RecyclableScrollRect& list;
  const CellWindow& window;
};
