#pragma once

#include "engine/scroll/scroll_view.h"
#include "feed/highlights/highlight_item.h"
#include "ui/layout/expanding_rect.h"

/// The row of highlight items, which scrolls sideways and folds to a single item. Its own item is the full width.
class HighlightStrip : public Component {
  Q_OBJECT
  FIELD(ScrollView*, highlightStripScroll)
  FIELD(QQuickItem*, itemsRoot)
  FIELD(QQmlComponent*, highlightItemTemplate)
  FIELD(QQuickItem*, quickLoading)
  FIELD(QQuickItem*, expandHighlightBtn)
  FIELD(ToggleGroup*, highlightsToggleGroup)
  FIELD(ExpandingRectTransform*, highlightExpandTransform)
  OPTIONAL_FIELD(double, itemSize, 160)
  OPTIONAL_FIELD(double, sideOffsets, 110)

 public:
  static constexpr double STRIP_OPEN_CLOSE_SPEED = 0.8;

  void SetupHighlightItems(const List<Ref<PostData>>& posts);
  void RemoveItem(const QString& postId);
  /// Switches the item on, silently, and scrolls it to the middle.
  void HighlightPageChanged(int highlightIndex);
  ToggleGroup* Toggles() const { return highlightsToggleGroup; }
  void ShowLoading(bool show) { quickLoading->setVisible(show); }
  void ShowExpandButton(bool show) { expandHighlightBtn->setVisible(show); }
  void SetScrollMoveTypeMode(ScrollView::MovementType type) { highlightStripScroll->SetMovementType(type); }

  bool IsExpanded() const { return highlightExpandTransform->IsExpanded(); }
  bool IsAnimating() const { return highlightExpandTransform->IsAnimating(); }
  void ShowStrip(std::function<void()> onFinish = nullptr);
  void HideStrip(std::function<void()> onFinish = nullptr);
  void ResetScrollMovement(double speed);
  /// Folds, and then scrolls back to the first item.
  void FoldAndRewind();
  Q_INVOKABLE void OnPressExpand() { IsExpanded() ? FoldAndRewind() : ShowStrip(); }

  Event<bool, int> onItemToggle;
  /// Once for each pull beyond the first or the last item.
  Event<> onFarLeft;
  Event<> onFarRight;
  /// The folded strip has been scrolled by more than an item.
  Event<> onScrolledWhileFolded;

 protected:
  void OnCreated() override;

 private:
  QSizeF UnfoldedSize() const;
  void ScrollTo(double normalizedPosition, double seconds, Ease ease);
  void OnHighlightScrollChange();
  void ShowItemsNearView();

  List<HighlightItem*> highlightItems;
  bool isOverScrolled = false;
  Tween scrolling;
};
