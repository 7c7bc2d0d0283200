#pragma once

#include "engine/scroll/scroll_view.h"

/// A horizontal scroll view that rests on whole pages: the active children of its content, each as large as the view.
class SnapPager : public ScrollView {
  Q_OBJECT
  Q_PROPERTY(int currentPage READ CurrentPage NOTIFY pagesChanged)
  Q_PROPERTY(int pageCount READ PageCount NOTIFY pagesChanged)
  OPTIONAL_FIELD(double, pageSpacing, 0)

 public:
  SnapPager() { orientation = Qt::Horizontal; }

  /// Takes the item, and its ownership, as the last page.
  void AddPage(QQuickItem* page);
  /// Takes pages out of view without destroying them; they stay the pager's until given another parent.
  void RemovePage(QQuickItem* page);
  void RemoveAllPages();

  List<QQuickItem*> Pages() const;
  int PageCount() const { return Pages().Count(); }
  int CurrentPage() const { return currentPage; }

  /// The index is kept within the pages.
  void GoToScreen(int index, bool instant = false);
  void NextScreen() { GoToScreen(currentPage + 1); }
  void PreviousScreen() { GoToScreen(currentPage - 1); }
  /// Jumps to a page without raising an event.
  void SetPageSilently(int index);

  /// As soon as another page is chosen, by the user or from code.
  Event<int> onPageChanged;
  /// When the pager has come to rest. Both events also tell the initial page, in the first frame that has pages.
  Event<int> onPageSettled;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(const WheelEvent& event) override;

 signals:
  void pagesChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void LateUpdate() override;
  bool AsksForFrames() const override { return !resting || ScrollView::AsksForFrames(); }
  void Glide(double seconds) override;

 private:
  double Step() const { return width() + pageSpacing; }
  QPointF PositionOf(int page) const { return {-page * Step(), 0}; }
  void LayOutPages();
  /// Tells whether that changed the current page.
  bool Choose(int index);

  QQuickItem* removedPages = nullptr;
  int currentPage = 0;
  int laidOutCount = 0;
  bool resting = true;
  bool toldInitialPage = false;
};
