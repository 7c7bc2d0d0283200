/*
 * Keeps a row of pages in the content and moves it so that one page fills the view. currentPage is
 * the target: Choose sets it, and each call of Glide brings the content closer to
 * PositionOf(currentPage). The resting flag ties the parts together: a drag or an animated page
 * change clears it, which keeps frames coming, and arrival or a jump sets it again.
 */
#include "engine/scroll/snap_pager.h"

#include <cmath>

namespace {
/// A release faster than this turns the page however short the drag was.
constexpr double FLICK_SPEED = 600;
// Per second: a frame of 1/60 s covers 1 - exp(-0.3), about 26% of what is left, and two half
// frames cover as much as a whole one.
constexpr double SNAP_RATE = 18;
}  // namespace

void SnapPager::AddPage(QQuickItem* page) {
  RectTransform(page).SetParent(content);
  RectTransform(page).SetAsLastSibling();
  LayOutPages();
}

void SnapPager::RemovePage(QQuickItem* page) {
  if (!page || page->parentItem() != content) return;
  if (!removedPages) {
    removedPages = new QQuickItem(this);
    removedPages->setVisible(false);
  }
  RectTransform(page).SetParent(removedPages);
  LayOutPages();
}

// Page 0 is chosen first, so that LateUpdate finds no page out of range and raises no event.
// childItems returns a copy, so taking children away does not disturb the loop.
void SnapPager::RemoveAllPages() {
  SetPageSilently(0);
  for (QQuickItem* page : content->childItems()) RemovePage(page);
}

List<QQuickItem*> SnapPager::Pages() const {
  List<QQuickItem*> pages;
  if (!content) return pages;
  for (QQuickItem* child : content->childItems()) {
    if (Objects::IsActiveSelf(child)) pages.push_back(child);
  }
  return pages;
}

void SnapPager::GoToScreen(int index, bool instant) {
  const bool changed = Choose(index);
  resting = instant;
  if (instant) SetContentPosition(PositionOf(currentPage));
  if (changed) onPageChanged.Raise(currentPage);
  if (instant) onPageSettled.Raise(currentPage);
}

void SnapPager::SetPageSilently(int index) {
  Choose(index);
  resting = true;
  SetContentPosition(PositionOf(currentPage));
}

// With three pages, index 5 becomes 2; without pages it becomes 0, as the inner max keeps the
// upper bound from falling below the lower.
bool SnapPager::Choose(int index) {
  const int page = std::clamp(index, 0, std::max(PageCount() - 1, 0));
  if (page == std::exchange(currentPage, page)) return false;
  emit pagesChanged();
  return true;
}

void SnapPager::OnBeginDrag(const PointerEvent& event) {
  resting = false;
  ScrollView::OnBeginDrag(event);
}

// Velocity is read before StopMovement clears it. With a step of 400, a slow release at x = -520
// is page 1.3 and goes to 1; at a speed of -700 it goes on to 2, at +700 back to 1.
void SnapPager::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  const double page = -ContentPosition().x() / std::max(Step(), 1.0);
  const double speed = Velocity().x();
  StopMovement();
  GoToScreen(qRound(std::abs(speed) < FLICK_SPEED ? page : speed < 0 ? std::ceil(page) : std::floor(page)));
}

bool SnapPager::OnWheel(const WheelEvent& event) {
  if (!CanScroll(Qt::Horizontal) || std::abs(event.notches.x()) <= std::abs(event.notches.y())) return false;
  // Turns during a glide are taken but ignored, so that one long spin does not skip pages.
  if (resting) event.notches.x() < 0 ? NextScreen() : PreviousScreen();
  return true;
}

void SnapPager::geometryChange(const QRectF& now, const QRectF& before) {
  ScrollView::geometryChange(now, before);
  if (!isComponentComplete() || now.size() == before.size()) return;
  LayOutPages();
  if (resting) SetContentPosition(PositionOf(currentPage));
}

void SnapPager::LayOutPages() {
  const auto pages = Pages();
  for (int i = 0; i < pages.Count(); ++i) {
    pages[i]->setPosition(-PositionOf(i));
    pages[i]->setSize(size());
  }
  // No spacing follows the last page: three pages of 400 with a spacing of 20 make 3 * 420 - 20 =
  // 1240.
  content->setSize({std::max(pages.Count() * Step() - pageSpacing, 0.0), height()});
  if (pages.Count() != std::exchange(laidOutCount, pages.Count())) emit pagesChanged();
}

void SnapPager::LateUpdate() {
  LayOutPages();
  // Pages may have gone since the last frame: with page 2 current and two left, this glides to
  // page 1.
  if (currentPage > 0 && currentPage >= laidOutCount) GoToScreen(currentPage);
  if (laidOutCount > 0 && !std::exchange(toldInitialPage, true)) {
    // Lets the next arrival in Glide raise onPageSettled for the initial page too.
    resting = false;
    onPageChanged.Raise(currentPage);
  }
  ScrollView::LateUpdate();
}

void SnapPager::Glide(double seconds) {
  const bool arrived = Approach(PositionOf(currentPage), 1 - std::exp(-SNAP_RATE * seconds));
  if (arrived && !std::exchange(resting, true)) onPageSettled.Raise(currentPage);
}

QML_TYPE(SnapPager)

#include "moc_snap_pager.cpp"
