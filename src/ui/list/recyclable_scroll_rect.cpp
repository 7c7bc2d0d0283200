/*
 * Ties scrolling to the cell window, the navigator and the edge checks. Operations that change
 * cells go through Perform, which marks the list busy, runs the operation, sends the notices it
 * caused and then runs the calls that came in meanwhile. In each frame the scroll view moves
 * first, then the navigator steps, the window follows if it is stale, and the edges are checked
 * last. Positions are distances from the list's start, and the direction factor turns them into
 * content coordinates and back.
 */
#include "ui/list/recyclable_scroll_rect.h"

#include <QScopedValueRollback>
#include <cmath>

#include "ui/list/list_edges.h"
#include "ui/list/list_navigator.h"

// The window is declared before the navigator, which keeps a reference to it, so it is built first
// and destroyed after it.
struct RecyclableScrollRect::Parts {
  explicit Parts(RecyclableScrollRect& list) : window(list), navigator(list, window) {}

  CellWindow window;
  ListNavigator navigator;
  ListEdges edges;
  /// The object whose end is the end of the sources.
  QPointer<QObject> sourceOwner;
  bool init = false;
  bool busy = false;
  std::deque<std::function<void()>> postponed;
};

RecyclableScrollRect::RecyclableScrollRect() : parts(std::make_unique<Parts>(*this)) {}

RecyclableScrollRect::~RecyclableScrollRect() = default;

void RecyclableScrollRect::OnCreated() {
  for (QQuickItem* cell : staticCells) parts->window.Pool().AdoptStatic(cell);
  for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    connect(this, changed, this, [this] {
      RequestFrame();
      polish();
    });
  }
}

// Only the cells kept beyond the viewport move in or out: a frame may come before the loop's, and they are ready.
void RecyclableScrollRect::updatePolish() {
  if (IsInitialized() && !parts->busy) parts->window.ShelveIfMoved();
}

void RecyclableScrollRect::SetCellsActive(bool active) {
  Objects::SetActive(Content(), active);
  parts->window.Shelves().SetActive(active);
}

void RecyclableScrollRect::Initialize(IDataSource* dataSource) { Bind(dataSource, nullptr); }

void RecyclableScrollRect::Initialize(IDataSource* dataSource, IPageSource* pageSource) {
  if (dataSource && !pageSource) Fail("RSR, IPageResource is null");
  Bind(dataSource, pageSource);
}

void RecyclableScrollRect::Bind(IDataSource* dataSource, IPageSource* pageSource) {
  if (!dataSource) Fail("RSR, IDataSource is null");
  // The null check above comes first, so a missing source is reported at the call itself and not
  // later from the queue.
  if (Postpone([=, this] { Bind(dataSource, pageSource); })) return;
  QObject* owner = AsObject(dataSource);
  // When the data source is an object, its destruction clears this pointer and the list counts as
  // unbound, so Perform drops further operations. For any other source the list stands in as
  // owner, and the binding lasts as long as the list.
  parts->sourceOwner = owner ? owner : this;
  parts->window.Bind(dataSource);
  parts->navigator.Bind(pageSource);
  initialMovementType = movementType;
  ResetData();
}

bool RecyclableScrollRect::IsBound() const { return parts->sourceOwner; }

bool RecyclableScrollRect::IsInitialized() const { return parts->init && IsBound(); }

void RecyclableScrollRect::ResetData() {
  // The whole reset has to wait, not just its Perform: otherwise the announcement at the end would
  // run before the cells had been reset.
  if (Postpone([this] { ResetData(); })) return;
  Perform([this] {
    parts->init = false;
    parts->window.Clear();
    parts->edges = {};
    movementType = initialMovementType;
    StopMovement();
    SetScrollPosition(0);
    parts->window.Reload(false);
    parts->navigator.OnDataChanged(true);
    parts->init = true;
  });
  // Asked again because Perform does nothing without a source, and because the notices and
  // postponed calls it runs may have ended the binding.
  if (IsInitialized()) parts->navigator.AnnounceFirstPage();
}

void RecyclableScrollRect::ReloadData(bool reloadAllItems) {
  Perform([=, this] {
    parts->edges.Rearm();
    parts->window.Reload(reloadAllItems);
    parts->navigator.OnDataChanged(false);
  });
}

void RecyclableScrollRect::ReloadCell(int cellIndex, const QString& reloadTag, bool reloadCellData) {
  // Asked before Perform, so a reload that is turned away neither waits in the queue nor sets off
  // notices.
  if (!parts->window.AdmitReload(cellIndex, reloadTag, reloadCellData)) return;
  Perform([=, this] { parts->window.ReloadCell(cellIndex, reloadCellData); });
}

CellItem RecyclableScrollRect::GetCellAtIndex(int cellIndex) const { return parts->window.CellAt(cellIndex); }

// A cell kept beyond the viewport lies on a shelf, but keeps its place in the content.
QPointF RecyclableScrollRect::MapToContent(const QQuickItem* item, QPointF point) const {
  // Climbs from the item towards the list, since the item may lie deep inside a cell and only an
  // ancestor of it may be what the shelf holds.
  for (const QQuickItem* each = item; each && each != this; each = each->parentItem()) {
    // A shelf's coordinates are the content's.
    if (parts->window.Shelves().Holds(each)) return item->mapToItem(each->parentItem(), point);
  }
  return ScrollView::MapToContent(item, point);
}

std::optional<QPointF> RecyclableScrollRect::CellPosition(int cellIndex) const {
  const CellItem cell = GetCellAtIndex(cellIndex);
  if (!cell) return std::nullopt;
  return Content()->mapToItem(this, cell.transform->position());
}

bool RecyclableScrollRect::Postpone(const std::function<void()>& call) {
  if (parts->busy) parts->postponed.push_back(call);
  return parts->busy;
}

void RecyclableScrollRect::Perform(std::function<void()> operation) {
  // The binding is tested first, so an operation on an unbound list is dropped, not queued. One
  // that was queued passes this test again when its turn comes.
  if (!IsBound() || Postpone([=, this] { Perform(operation); })) return;
  {
    // The block ends before the notices go out, so busy is false by then and an operation called
    // from a notice runs at once. The rollback also resets the flag when the operation throws.
    const QScopedValueRollback busy(parts->busy, true);
    operation();
  }
  SendNotices();
  while (!parts->postponed.empty()) {
    // Taken off the queue before it runs, because the call may enter Perform again, and that inner
    // loop empties the same queue. With A and B waiting, an A that calls ReloadData sees B run
    // before A itself returns.
    const auto call = std::move(parts->postponed.front());
    parts->postponed.pop_front();
    Guarded(call);
  }
}

void RecyclableScrollRect::SendNotices() {
  const List<int> shown = parts->window.TakeShown();
  if (shown.empty()) return;
  // Settled before the navigator is told, so nothing it sets off can alter the answer. With 5
  // items, shown cells 3 and 4 include index 4, the last.
  const bool showsLast = shown.Contains(parts->window.Count() - 1);
  parts->navigator.OnCellsShown(shown);
  if (showsLast) Guarded([this] { parts->window.Source().LastItemInScrollIsVisible(); });
}

void RecyclableScrollRect::ScrollToCell(int cellIndex, bool callEvent, bool instant, double maxSpeedMultiplier,
                                        double offset) {
  const auto scroll = [=, this] {
    // Checked when the scroll runs, not when it is requested, as a postponed one may find the
    // source gone.
    if (IsInitialized()) parts->navigator.ScrollToCell({cellIndex, callEvent, offset}, instant, maxSpeedMultiplier);
  };
  if (!Postpone(scroll)) scroll();
}

void RecyclableScrollRect::ScrollToTopRight() {
  StopMovement();
  if (paged) return ScrollToCell(0, true, true);
  ScrollToTargetNormalisedPosition(Metrics().DirectionFactor() > 0 ? 1 : 0);
}

void RecyclableScrollRect::ScrollToTargetNormalisedPosition(double targetNormalisedPos) {
  parts->navigator.ScrollToNormalised(std::clamp(targetNormalisedPos, 0.0, 1.0));
}

int RecyclableScrollRect::CurrentPage() const { return parts->navigator.CurrentPage(); }

bool RecyclableScrollRect::IsAnimating() const { return parts->navigator.IsAnimating(); }

double RecyclableScrollRect::ScrollPosition() const {
  return Along(ListAxis(), ContentPosition()) * Metrics().DirectionFactor();
}

void RecyclableScrollRect::SetScrollPosition(double position) {
  SetContentPosition(PointOn(ListAxis(), position * Metrics().DirectionFactor()));
}

double RecyclableScrollRect::MaxScrollPosition() const {
  const CellLayout& layout = parts->window.Layout();
  // Until the end is known there is no upper limit. A list shorter than its viewport gives 0,
  // never a negative distance.
  return layout.IsEndKnown() ? std::max(layout.Positions().TotalLength() - Along(ListAxis(), size()), 0.0) : INFINITY;
}

Span RecyclableScrollRect::Limits(Axis axis) const {
  if (axis != ListAxis()) return {};
  // With 1200 units of cells in a viewport of 500, the content may lie from 0 to 700, or from -700
  // to 0 when the direction factor is negative.
  return Metrics().DirectionFactor() > 0 ? Span{0, MaxScrollPosition()} : Span{-MaxScrollPosition(), 0};
}

bool RecyclableScrollRect::CanScroll(Axis axis) const {
  // Even a short list must follow the finger, or it could not be pulled to refresh.
  return scrollable && axis == ListAxis() && IsInitialized() && parts->window.Count() > 0;
}

ListMetrics RecyclableScrollRect::Metrics() const {
  return {.axis = ListAxis(),
          .reversed = reverseDirection,
          .viewport = size(),
          .padding = {leftPadding, topPadding, rightPadding, bottomPadding},
          .spacing = spacing,
          .stretch = stretchCells,
          .alignment = alignment,
          .gridConstraint = gridConstraint,
          .gridCellSize = cellSize,
          .crossSpacing = crossSpacing};
}

void RecyclableScrollRect::OnBeginDrag(const PointerEvent& event) {
  parts->navigator.BeginDrag();
  // In a deck the drag moves the top card through the navigator, so the scroll view must not start
  // a drag of the content as well.
  if (!IsDeck()) ScrollView::OnBeginDrag(event);
}

void RecyclableScrollRect::OnDrag(const PointerEvent& event) {
  IsDeck() ? parts->navigator.DragCard(event.delta) : ScrollView::OnDrag(event);
}

void RecyclableScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  if (IsInitialized()) parts->navigator.EndDrag();
}

bool RecyclableScrollRect::OnWheel(const WheelEvent& event) {
  if (!paged) return ScrollView::OnWheel(event);
  const double notches = CanScroll(ListAxis()) ? WheelNotches(event, ListAxis()) : 0;
  // One notch passes -1 page forward, or 1 when the direction is reversed. A list that cannot
  // scroll counts 0 notches, turns nothing and returns false.
  if (notches != 0) parts->navigator.TurnByWheel(reverseDirection ? notches : -notches);
  return notches != 0;
}

void RecyclableScrollRect::Glide(double seconds) {
  // While the navigator moves the list, a glide would change the same position and pull against
  // it.
  if (!IsAnimating()) ScrollView::Glide(seconds);
}

void RecyclableScrollRect::LateUpdate() {
  ScrollView::LateUpdate();
  if (!IsInitialized()) return;
  CellWindow& cells = parts->window;
  parts->navigator.Step();
  if (cells.IsStale()) Perform([&cells] { cells.Follow(); });
  if (cells.Count() == 0) return;
  // Measured after the step and the follow, so the edges see this frame's position and size. The
  // last value tells whether the final item has a cell: with 20 items, whether cell 19 is there.
  const ListExtent extent{ScrollPosition(), Along(ListAxis(), size()), Along(ListAxis(), content->size()),
                          cells.Cells().contains(cells.Count() - 1)};
  parts->edges.Check(extent, pullToRefreshThreshold, pushToCloseThreshold, cells.Source());
}

QML_TYPE(RecyclableScrollRect)

#include "moc_recyclable_scroll_rect.cpp"
