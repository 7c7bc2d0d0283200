#pragma once

#include "engine/scroll/scroll_view.h"
#include "ui/list/data_source.h"

struct ListMetrics;

/// The list view behind every long list: it shows any number of items with the few cells around the viewport.
///
/// A cell is as long as its root item, which for a layout is its implicit size. Any operation may be called from inside
/// the data source's callbacks; one that comes while a cell is being filled waits until the list is whole again.
class RecyclableScrollRect : public ScrollView {
  Q_OBJECT
  /// Starts at the bottom, or at the right.
  OPTIONAL_FIELD(bool, reverseDirection, false)
  OPTIONAL_FIELD(double, pullToRefreshThreshold, 150)
  OPTIONAL_FIELD(double, pushToCloseThreshold, 150)
  /// The objects that the data source gives as static cells; they stay hidden until an item needs them.
  LIST_FIELD(QQuickItem, staticCells)

  OPTIONAL_FIELD(double, leftPadding, 0)
  OPTIONAL_FIELD(double, rightPadding, 0)
  OPTIONAL_FIELD(double, topPadding, 0)
  OPTIONAL_FIELD(double, bottomPadding, 0)
  OPTIONAL_FIELD(double, spacing, 0)
  /// Whether cells fill the list across its axis; those that do not follow `alignment`.
  OPTIONAL_FIELD(bool, stretchCells, true)
  OPTIONAL_FIELD(Qt::Alignment, alignment, Qt::AlignLeft | Qt::AlignTop)

  /// Above 0 the list is a grid with this many cells to a line, each of `cellSize` and `crossSpacing` apart.
  OPTIONAL_FIELD(int, gridConstraint, 0)
  OPTIONAL_FIELD(QSizeF, cellSize, QSizeF(0, 0))
  OPTIONAL_FIELD(double, crossSpacing, 0)

  /// A drag turns one cell at a time.
  OPTIONAL_FIELD(bool, paged, false)
  OPTIONAL_FIELD(double, swipeThreshold, 200)
  /// Pages lie on one another like a deck, each `cardZMultiplier` deeper than the one before.
  OPTIONAL_FIELD(bool, cardMode, false)
  OPTIONAL_FIELD(double, cardZMultiplier, 0)
  /// The card that was left stays on top, for the page source to animate away.
  OPTIONAL_FIELD(bool, manuallyHandleCardAnimations, false)
  OPTIONAL_FIELD(bool, useConstantScrollingSpeed, false)
  /// Units per frame.
  OPTIONAL_FIELD(double, constantScrollingSpeed, 0)

 public:
  RecyclableScrollRect();
  ~RecyclableScrollRect() override;

  /// Binds the sources and shows the list from its start. Until then all other operations do nothing.
  void Initialize(IDataSource* dataSource);
  void Initialize(IDataSource* dataSource, IPageSource* pageSource);
  bool IsInitialized() const;

  /// For a list that was replaced: makes its cells anew and goes back to the start.
  void ResetData();
  /// Takes over a changed count and changed prototypes, and stays where it is.
  void ReloadData(bool reloadAllItems = false);
  /// Measures one item again, at most once for each tag until its data is reloaded.
  void ReloadCell(int cellIndex, const QString& reloadTag = {}, bool reloadCellData = false);
  CellItem GetCellAtIndex(int cellIndex) const;
  /// Where the cell of an item lies in the list, in Qt's coordinates, also when it is kept beyond the viewport, where
  /// mapping the cell itself tells only the side. None without a cell.
  std::optional<QPointF> CellPosition(int cellIndex) const;
  QPointF MapToContent(const QQuickItem* item, QPointF point) const override;
  /// Shows or hides the cells, those in view and those kept beyond it, but not what else the list holds.
  void SetCellsActive(bool active);

  /// Brings an item to the leading edge. `instant` jumps if the item has a cell, and otherwise flies at full speed.
  void ScrollToCell(int cellIndex, bool callEvent = true, bool instant = false, double maxSpeedMultiplier = 1,
                    double offset = 0);
  void ScrollToTopRight();
  void ScrollToTargetNormalisedPosition(double targetNormalisedPos);
  /// The page, or the cell, last scrolled to.
  int CurrentPage() const;
  bool IsAnimating() const;

  /// The distance from the list's start, whatever its axis and direction.
  double ScrollPosition() const;
  void SetScrollPosition(double position);
  /// Infinite until the last item has been measured.
  double MaxScrollPosition() const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(const WheelEvent& event) override;

 protected:
  void OnCreated() override;
  /// Before Qt draws a frame, which may show a move or a change of size that the loop has not followed yet.
  void updatePolish() override;
  void OnContentMoved() override { polish(); }
  void LateUpdate() override;
  /// While it moves. A layout pass between frames that resizes a cell or the list, or a move from outside, wakes the
  /// loop for the frame that follows it.
  bool AsksForFrames() const override { return ScrollView::AsksForFrames() || IsAnimating(); }
  void Glide(double seconds) override;
  Span Limits(Axis axis) const override;
  bool CanScroll(Axis axis) const override;

 private:
  friend class CardDeck;
  friend class CellLayout;
  friend class CellWindow;
  friend class ListNavigator;
  struct Parts;

  Axis ListAxis() const { return orientation.testFlag(Qt::Vertical) ? Qt::Vertical : Qt::Horizontal; }
  bool IsDeck() const { return paged && cardMode; }
  ListMetrics Metrics() const;
  void Bind(IDataSource* dataSource, IPageSource* pageSource);
  /// Runs an operation on the cells now, or after the one that is under way, and then sends the notices it caused.
  void Perform(std::function<void()> operation);
  /// Tells whether `call` has to wait, and if so keeps it for later.
  bool Postpone(const std::function<void()>& call);
  void SendNotices();
  bool IsBound() const;

  std::unique_ptr<Parts> parts;
  MovementType initialMovementType = MovementType::Elastic;
};
