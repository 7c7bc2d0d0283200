/*
 * Makes the window's live cells look like a stack around the current page. `SetCardsZIndices` sets
 * scale, opacity, touch and order afresh from the current page, so it has to run again when that
 * page changes. The two other methods move only the top card.
 */
#include "ui/list/card_deck.h"

#include "ui/list/recyclable_scroll_rect.h"

namespace {
/// The depth at which a card looks half as large.
constexpr double VIEWING_DISTANCE = 1000;
}  // namespace

void CardDeck::SetCardsZIndices(int pageToStaggerAnimationFor) const {
  if (!list.IsDeck()) return;
  const int current = list.CurrentPage();
  std::map<std::pair<bool, int>, QQuickItem*> bottomToTop;
  for (const auto& [index, cell] : window.Cells()) {
    if (!cell) continue;
    // With a multiplier of 100, the card two pages on has a depth of 200 and a scale of 1000 /
    // 1200, about 0.83.
    const double depth = std::max(list.cardZMultiplier, 0.0) * std::abs(index - current);
    cell.transform->setScale(VIEWING_DISTANCE / (VIEWING_DISTANCE + depth));
    cell.transform->setOpacity(index < current || list.reverseDirection ? 0 : 1);
    CellPool::SetTouchable(cell.transform, index == current);
    // False sorts before true, so later cards go underneath, the farthest lowest. Around page 2,
    // cards 0 to 4 are stacked 4, 3, 0, 1, 2 from the bottom.
    bottomToTop[{index <= current, index <= current ? index : -index}] = cell.transform;
  }
  for (const auto& [order, card] : bottomToTop) RectTransform(card).SetAsLastSibling();

  // Has to follow the loops, which may have made this card transparent and placed others above it.
  if (const CellItem leaving = window.CellAt(pageToStaggerAnimationFor)) {
    leaving.transform->setOpacity(1);
    RectTransform(leaving.transform).SetAsLastSibling();
  }
}

void CardDeck::DragTopCard(QPointF delta) const {
  const CellItem top = window.CellAt(list.CurrentPage());
  if (!top) return;
  const RectTransform card(top.transform);
  card.SetAnchoredPosition(card.AnchoredPosition() + PointOn(list.ListAxis(), Along(list.ListAxis(), delta)));
}

double CardDeck::ReleaseTopCard() const {
  const CellItem top = window.CellAt(list.CurrentPage());
  if (!top) return 0;
  const RectTransform card(top.transform);
  const double distance = Along(list.ListAxis(), card.AnchoredPosition());
  card.SetAnchoredPosition({});
  return distance;
}
