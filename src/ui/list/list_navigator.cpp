/*
 * Moves a list to an item or a normalised position and tells the page source about the change of
 * page. ScrollToCell either jumps or stores a flight, which Step advances until Arrive ends it.
 * Drags and wheel turns choose a page and go through TurnTo into the same flight. Notices can run
 * foreign code that changes the list, so the flight and the item count are checked again after
 * moving.
 */
#include "ui/list/list_navigator.h"

#include <cmath>

#include "ui/list/recyclable_scroll_rect.h"

namespace {
/// The number of items against which a flight counts as short, and so slow, or long.
constexpr int FULL_DISTANCE = 10;
constexpr double TOLERANCE = 0.01;

double MoveTowards(double from, double to, double step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}
}  // namespace

void ListNavigator::OnDataChanged(bool reset) {
  queuedScrollToCell = -1;
  currentPage = reset ? 0 : std::clamp(currentPage, 0, std::max(window.Count() - 1, 0));
  // A flight survives a change of data as long as its target still exists. In an empty list
  // everything is cancelled.
  if (window.Count() > 0 && (!flight || flight->target < window.Count())) return;
  flight.reset();
  normalisedTarget.reset();
  window.SetSkippedItems({});
}

void ListNavigator::AnnounceFirstPage() const {
  if (!list.paged || window.Count() == 0) return;
  pages.WillFocus(0, true);
  pages.Focused(0, true);
}

void ListNavigator::OnCellsShown(const List<int>& indices) {
  deck.SetCardsZIndices();
  // The queue is cleared before reporting, because ReportArrival may put the index back if its
  // cell is already gone.
  if (indices.Contains(queuedScrollToCell)) ReportArrival(std::exchange(queuedScrollToCell, -1));
}

void ListNavigator::ReportArrival(int index) {
  if (const CellItem item = window.CellAt(index)) {
    Guarded([&] { window.Source().ScrolledToCell(item.cell, index); });
  } else {
    // Without a cell there is nothing to hand over, so the notice waits for OnCellsShown. One
    // index can wait at a time, and a later one replaces it.
    queuedScrollToCell = index;
  }
}

void ListNavigator::ScrollToCell(Flight request, bool instant, double maxSpeedMultiplier) {
  StopAnimating();
  if (window.Count() == 0) return;
  list.StopMovement();
  request.target = std::clamp(request.target, 0, window.Count() - 1);
  // Only an item that has a cell can be jumped to. Otherwise an instant request becomes a flight
  // at the full multiplier, which measures the lines on its way.
  if (instant && window.CellAt(request.target)) return Jump(request);

  // The minimum of 1 keeps a flight moving while no line has been measured and the mean size is 0.
  request.speed = std::max(SpeedFor(request.target, instant, maxSpeedMultiplier), 1.0);
  // A page without a cell gets its WillFocus notice on arrival instead of now.
  request.forceCallWillFocus = list.paged && !window.CellAt(request.target);
  flight = request;
  if (list.paged) PrepareToTurn(request);
}

void ListNavigator::Jump(const Flight& request) {
  MoveTo(Destination(request).value_or(list.ScrollPosition()));
  if (request.callEvent) ReportArrival(request.target);
  if (request.target == currentPage || request.target >= window.Count()) return;

  // The direction is judged against the old page, so it is read before currentPage changes.
  const bool isNextPage = IsNextPage(request.target);
  pages.WillUnFocus(currentPage, isNextPage);
  pages.UnFocused(currentPage, isNextPage);
  currentPage = request.target;
  pages.WillFocus(currentPage, isNextPage);
  pages.Focused(currentPage, isNextPage);
  deck.SetCardsZIndices();
}

void ListNavigator::PrepareToTurn(const Flight& request) {
  const int extra = window.ExtraItems();
  // Leaves the cells around the target to be filled. From page 2 to 20 with 2 extra items, 2 to 17
  // are skipped; from 2 to 4 the range is 2 to 1, which is empty.
  const IndexRange flownOver = currentPage < request.target ? IndexRange{currentPage, request.target - extra - 1}
                                                            : IndexRange{request.target + extra + 1, currentPage - 1};
  list.Perform([=, this] { window.SetSkippedItems(flownOver); });
  const bool isNextPage = IsNextPage(request.target);
  if (!request.forceCallWillFocus) pages.WillFocus(request.target, isNextPage);
  pages.WillUnFocus(currentPage, isNextPage);
}

double ListNavigator::SpeedFor(int target, bool instant, double maxSpeedMultiplier) const {
  if (list.useConstantScrollingSpeed && !instant) return list.constantScrollingSpeed;
  const double distance = std::max(std::abs(window.Layout().FirstVisibleItem() - target), 1);
  // Speed grows exponentially with distance. In a list of 10 or more items, 5 items give a share
  // of about 0.65 of the mean size per step; from 7 items on the share exceeds 1 and the
  // multiplier takes over.
  const double share = std::expm1(std::min(distance / std::min(window.Count(), FULL_DISTANCE), 1.0));
  return window.Layout().Positions().MeanSize() * (instant || share >= 1 ? maxSpeedMultiplier : share);
}

// Gives nothing while the target's line is unmeasured. The clamp keeps items near the end from
// asking for a position beyond it.
std::optional<double> ListNavigator::Destination(const Flight& request) const {
  const CellLayout& layout = window.Layout();
  const int line = layout.LineOf(request.target);
  if (request.target >= window.Count() || !layout.Positions().HasSize(line)) return std::nullopt;
  const double position = layout.Positions().Start(line) + request.offset * layout.Metrics().DirectionFactor();
  return std::clamp(position, 0.0, list.MaxScrollPosition());
}

void ListNavigator::MoveTo(double position) {
  list.SetScrollPosition(position);
  // Following at once measures the newly shown lines, so the caller can ask for the destination
  // again with current sizes.
  list.Perform([this] { window.Follow(); });
}

void ListNavigator::ScrollToNormalised(double target) {
  StopAnimating();
  if (window.Count() > 0) normalisedTarget = target;
}

void ListNavigator::Step() {
  if (flight) StepFlight();
  if (normalisedTarget) StepNormalised();
}

void ListNavigator::StepFlight() {
  const double from = list.ScrollPosition();
  // While the destination is unknown, infinity sends the list forwards by the full speed.
  MoveTo(MoveTowards(from, Destination(*flight).value_or(INFINITY), flight->speed));
  // The step has measured cells and sent notices, either of which may have changed where it should have ended.
  const auto destination = flight ? Destination(*flight) : std::nullopt;
  // A positive product means that the destination is still ahead. From 100 to 160 with the
  // destination at 250 the flight goes on; if measuring has moved it to 150, it was passed and the
  // flight ends there.
  if (!destination || (*destination - from) * (*destination - list.ScrollPosition()) > TOLERANCE) return;
  MoveTo(*destination);
  if (flight) Arrive();
}

void ListNavigator::StepNormalised() {
  const double current = std::clamp(list.NormalizedPosition(list.ListAxis()), 0.0, 1.0);
  // Each step covers one item's share of the range, 0.01 for 100 items. The count is not 0 here,
  // since OnDataChanged drops the target when the list becomes empty.
  const double next = MoveTowards(current, *normalisedTarget, 1.0 / window.Count());
  list.SetNormalizedPosition(list.ListAxis(), next);
  if (next == *normalisedTarget || list.Range(list.ListAxis()).Length() == 0) normalisedTarget.reset();
}

void ListNavigator::StopAnimating() {
  normalisedTarget.reset();
  // Items that the flight skipped may now be in view, so ending it also lets their cells be
  // filled.
  if (std::exchange(flight, std::nullopt)) list.Perform([this] { window.SetSkippedItems({}); });
}

void ListNavigator::Arrive() {
  // Copied because StopAnimating clears the flight.
  const Flight done = *flight;
  list.StopMovement();
  StopAnimating();
  if (done.callEvent) ReportArrival(done.target);
  if (done.target == currentPage || done.target >= window.Count()) return;

  const bool isNextPage = IsNextPage(done.target);
  const int left = currentPage;
  if (window.CellAt(left)) pages.UnFocused(left, isNextPage);
  currentPage = done.target;
  if (done.forceCallWillFocus) pages.WillFocus(currentPage, isNextPage);
  pages.Focused(currentPage, isNextPage);
  deck.SetCardsZIndices(list.manuallyHandleCardAnimations && isNextPage ? left : -1);
}

bool ListNavigator::IsNextPage(int page) const { return page > currentPage && !list.reverseDirection; }

int ListNavigator::NeighbourPage(bool forwards) const {
  return std::clamp(currentPage + (forwards ? 1 : -1), 0, std::max(window.Count() - 1, 0));
}

void ListNavigator::BeginDrag() {
  normalisedTarget.reset();
  if (!list.paged) return;
  // A swipe that catches the list in flight counts from the page that it was flying to.
  if (flight) Arrive();
  dragStartingPosition = list.ScrollPosition();
}

void ListNavigator::EndDrag() {
  const auto start = std::exchange(dragStartingPosition, std::nullopt);
  // Without a start noted by BeginDrag nothing happens. A swipe that is too short still turns to
  // the current page, which brings the list back into place.
  if (start) TurnTo(list.IsDeck() ? CalculateCardsDraggingNextPage() : CalculateDraggingNextPage(*start));
}

void ListNavigator::TurnByWheel(double pagesForward) {
  // Small wheel movements add up: 0.4 three times turns one page, and the remainder is dropped.
  // Movement during a flight or a drag is discarded.
  wheelTurn = flight || dragStartingPosition ? 0 : wheelTurn + pagesForward;
  if (std::abs(wheelTurn) < 1) return;
  const int page = NeighbourPage(std::exchange(wheelTurn, 0) > 0);
  if (page != currentPage) TurnTo(page);
}

int ListNavigator::CalculateDraggingNextPage(double startingPosition) const {
  const double distance = list.ScrollPosition() - startingPosition;
  return std::abs(distance) > list.swipeThreshold ? NeighbourPage(distance > 0) : currentPage;
}

int ListNavigator::CalculateCardsDraggingNextPage() const {
  const double distance = deck.ReleaseTopCard();
  const bool forwards = distance < 0 && !list.reverseDirection;
  const int page = std::abs(distance) > list.swipeThreshold ? NeighbourPage(forwards) : currentPage;
  if (page != currentPage) {
    pages.WillFocus(page, forwards);
    pages.WillUnFocus(currentPage, forwards);
  }
  return page;
}

void ListNavigator::TurnTo(int page) {
  if (window.Count() == 0) return;
  // Arrival is reported at the start of the turn, or once the page gets a cell, so the flight
  // itself is told not to report it again.
  ReportArrival(page);
  ScrollToCell({.target = page, .callEvent = false}, false, 1);
}
