/*
 * Serves as both data source and page source for the list under test: it supplies cells and sizes
 * when the list asks, and records what the list fills and announces. `Start` has to come first,
 * since it creates `root` and `list`, which the other helpers use. What should shape the first
 * fill, such as `hasFooter`, `prototype` or `onFill`, is set before it. From then on a test
 * scrolls or resizes and reads `filled` and `notices`.
 */
#pragma once

#include "support/stage.h"
#include "ui/list/recyclable_scroll_rect_extended.h"

/// A list 1000 units long in the top left corner, whose items are as long as `sizes` says, and a log of its notices.
class ListStage : public testing::Test, public Stage, public IDataSource, public IPageSource {
 protected:
  // Screen y counts from the bottom, so this is 500 below the top edge, the centre of the list.
  static constexpr QPointF MIDDLE{500, Screen::REFERENCE_HEIGHT - 500};

  // `settings` is QML pasted into the list's body, for further properties.
  void Start(int count, double size, const QString& settings = {}) {
    root = Load(R"(
      RecyclableScrollRectExtended {
        width: 1000; height: 1000
        property Component row: Item {}
        property Component text: ColumnLayout { Text { Layout.fillWidth: true; wrapMode: Text.Wrap; font.pixelSize: 40 } }
        staticCells: [Item { objectName: "footer"; height: 50 }]
        )" + settings +
                "}");
    list = Get<RecyclableScrollRectExtended>();
    // Has to precede `Initialize`, from which point the list may ask for counts and cells.
    sizes.assign(count, size);
    list->Initialize(this, this);
  }

  QQuickItem* Cell(int index) const { return list->GetCellAtIndex(index).transform; }
  /// Where a cell is in the list's viewport, with y down.
  QPointF At(int index) const { return list->mapFromItem(Cell(index), {}); }
  // Sets both directions, so that it works for vertical and horizontal lists alike.
  void Resize(int index, double size) const {
    Cell(index)->setImplicitWidth(size);
    Cell(index)->setImplicitHeight(size);
  }
  /// Those in the content and those kept on the shelves beyond the viewport, but the footer.
  int CellObjects() const {
    qsizetype count = list->Content()->childItems().size() - 1;
    // A shelf that does not exist adds nothing.
    for (const char* shelf : {"shelf before the view", "shelf after the view"}) {
      if (QQuickItem* found = Objects::Find(shelf, list)) count += found->childItems().size();
    }
    return count;
  }
  void ScrollBy(double distance) {
    list->SetScrollPosition(list->ScrollPosition() + distance);
    Step();
  }
  // Empties the log as it hands it over, so the next check sees just the notices since this one.
  QStringList TakeNotices() { return std::exchange(notices, {}); }

  // The flag adds one: three sizes and a footer make four items, with the footer at index 3.
  int ItemsCount() const override { return sizes.Count() + hasFooter; }
  CellPrototype GetPrototypeCell(int index) const override {
    // The footer is an existing item and not a component to make cells from.
    if (index == sizes.Count()) return Objects::Find("footer");
    return root->property(prototype).value<QQmlComponent*>();
  }
  void SetCellData(ICell* cell, int index) override {
    filled.push_back(index);
    // The footer has no entry in `sizes` and keeps its own height. `onFill` runs after the
    // resizing, so it can override the size.
    if (!hasFooter || index != sizes.Count()) Resize(index, sizes[index]);
    if (onFill) onFill(cell, index);
  }
  void ScrolledToCell(ICell*, int index) override { Note("scrolled", index); }
  void PullToRefresh() override { notices << "pull"; }
  void PushToClose() override { notices << "push"; }
  void ReachedScrollStart() override { notices << "start"; }
  void ReachedScrollEnd() override { notices << "end"; }
  void LastItemInScrollIsVisible() override { notices << "last"; }
  void PageFocused(int index, bool, ICell*) override { Note("focused", index); }
  void PageUnFocused(int index, bool, ICell*) override { Note("unfocused", index); }
  void PageWillFocus(int index, bool, ICell*, QQuickItem*, QPointF) override { Note("will focus", index); }
  void PageWillUnFocus(int index, bool, ICell*, QQuickItem*) override { Note("will unfocus", index); }

  QQuickItem* root = nullptr;
  RecyclableScrollRectExtended* list = nullptr;
  // Names the property of `root` that holds the component for cells: "row" or "text".
  const char* prototype = "row";
  List<double> sizes;
  bool hasFooter = false;
  std::function<void(ICell*, int)> onFill;
  List<int> filled;
  QStringList notices;

 private:
  void Note(const QString& what, int index) { notices << what + ' ' + QString::number(index); }
};
