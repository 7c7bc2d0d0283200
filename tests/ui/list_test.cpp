/*
 * Drives a scrolling list 1000 units square and checks where its cells lie, when they are filled
 * and what the list reports. Start builds a list from an item count, one size for the items and
 * optional QML settings; input or direct calls then move it, and Step or Settle lets the engine
 * catch up before the checks. CellPosition gives a cell's place in the layout relative to the
 * view, At the place where its item really lies, and the two differ for cells parked beyond the
 * view. Pointer y grows upwards but item y downwards, so a drag towards larger y scrolls forwards.
 */
#include <QEventLoop>
#include <QTimer>

#include "engine/time.h"
#include "list_stage.h"

namespace {

using testing::ElementsAre;
using ListTest = ListStage;

TEST_F(ListTest, ScrollsALongListWithFewCellsAndNoGaps) {
  Start(10'000, 100);
  for (int fling = 0; fling < 5; ++fling) {
    // The finger covers 5 × 800 = 4000 in the whole test, so passing 8000 below also takes the
    // motion after each release and the wheel.
    Drag(MIDDLE - QPointF(0, 400), MIDDLE + QPointF(0, 400), 0.1, 0.2);
    Wheel(MIDDLE, -5);
    // Rounds down to the cell that crosses the top edge: at position 450 it is cell 4, whose y
    // must be 400 - 450 = -50.
    const int first = list->ScrollPosition() / 100;
    for (int index = first; index < first + 10; ++index) ASSERT_TRUE(Cell(index));
    EXPECT_NEAR(At(first).y(), first * 100 - list->ScrollPosition(), 0.1);
  }
  EXPECT_GT(list->ScrollPosition(), 8000);
  // Ten or eleven cells of 100 cover the view, so the bound leaves room for a few spare ones and
  // fails if cells pile up as the list moves.
  EXPECT_LE(CellObjects(), 15);
}

// One layout case: QML properties for the list, the item to look at, and the rectangle its cell
// must fill in the list's own coordinates.
struct Placement {
  const char* settings;
  int index;
  QRectF expected;
};

class ListPlacementTest : public ListStage, public testing::WithParamInterface<Placement> {};

TEST_P(ListPlacementTest, PlacesCells) {
  const auto& [settings, index, expected] = GetParam();
  Start(7, 100, settings);
  EXPECT_EQ(QRectF(At(index), Cell(index)->size()), expected) << settings;
}

// The numbers follow from the 1000 by 1000 view. Reversed, item 1 ends 16 + 100 + 8 + 100 = 224
// above the bottom, so y is 776. In the grid, three columns of 300 and two gaps of 20 take 940,
// which leaves 30 on each side when centred; item 4 is in the second row and second column, so x
// is 30 + 320 = 350 and y is 200 + 10 = 210.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ListPlacementTest,
    testing::Values(Placement{"topPadding: 16; spacing: 8; leftPadding: 10; rightPadding: 30", 1, {10, 124, 960, 100}},
                    Placement{"reverseDirection: true; bottomPadding: 16; spacing: 8", 1, {0, 776, 1000, 100}},
                    Placement{"orientation: Qt.Horizontal; leftPadding: 16; spacing: 8", 1, {124, 0, 100, 1000}},
                    Placement{"orientation: Qt.Horizontal; reverseDirection: true", 1, {800, 0, 100, 1000}},
                    Placement{"stretchCells: false; alignment: Qt.AlignRight; rightPadding: 20", 0, {880, 0, 100, 100}},
                    Placement{"gridConstraint: 3; cellSize: Qt.size(300, 200); spacing: 10; crossSpacing: 20; "
                              "alignment: Qt.AlignHCenter",
                              4,
                              {350, 210, 300, 200}}));

TEST_F(ListTest, MeasuresWrappedTextAndAgainWhenTheListNarrows) {
  prototype = "text";
  // Must be set before Start, which already fills the first cells. Only item 0 gets enough words
  // to wrap.
  onFill = [this](ICell*, int index) {
    Cell(index)->childItems().front()->setProperty("text", QString("word ").repeated(index == 0 ? 60 : 1));
  };
  Start(3, 0);
  const double line = Cell(1)->height();
  const double wide = At(1).y();
  EXPECT_GT(line, 30);
  EXPECT_GT(wide, 4 * line);
  // With no spacing or padding, item 1 begins exactly where the text of item 0 ends, so the cell's
  // height comes from its text.
  EXPECT_EQ(wide, Cell(0)->childItems().front()->implicitHeight());

  list->setWidth(500);
  Step();
  // Half the width needs about twice the lines; 1.5 leaves room for the way words fall at the line
  // ends.
  EXPECT_GT(At(1).y(), 1.5 * wide);
}

TEST_F(ListTest, CellsBeyondTheViewLieStillButStayShownLaidOutAndOn) {
  prototype = "text";
  const auto text = [this](int index) { return Cell(index)->childItems().front(); };
  const auto placed = [this](int index) { return list->CellPosition(index)->y(); };
  onFill = [&](ICell*, int index) { text(index)->setProperty("text", "word"); };
  Start(100, 0);
  ScrollBy(1000);
  // Skips the leading items that have no cell, then walks to the last cell of the unbroken row
  // that follows.
  int beyond = 0;
  while (!Cell(beyond)) ++beyond;
  while (Cell(beyond + 1)) ++beyond;
  ASSERT_GT(placed(beyond), 1050) << "the last cell lies well beyond the view";
  // Picks a cell that lies wholly above the view. With cells 80 high at position 1000, 12.5 - 1 is
  // cut to 11, and cell 11 ends at 960.
  const int above = list->ScrollPosition() / Cell(beyond)->height() - 1;
  EXPECT_LT(At(above).y() + Cell(above)->height(), 0) << "mapped to its own side of the view";
  EXPECT_GT(At(beyond).y(), 1000);
  EXPECT_EQ(At(beyond - 1).y(), placed(beyond - 1)) << "in view";
  EXPECT_TRUE(text(beyond)->isVisible());
  // Qt still counts the text as visible, which keeps its layout running, while the engine's own
  // test says that nobody can see it.
  EXPECT_FALSE(Objects::IsShown(text(beyond)));

  // A small scroll changes the cell's place in the layout by 10 but must leave the parked item
  // where it is in the scene.
  const QPointF still = Cell(beyond)->mapToScene({});
  const double before = placed(beyond);
  ScrollBy(10);
  EXPECT_EQ(Cell(beyond)->mapToScene({}), still);
  EXPECT_EQ(placed(beyond), before - 10);

  const double line = Cell(beyond)->height();
  text(beyond)->setProperty("text", QString("word ").repeated(60));
  Settle();
  const double grown = Cell(beyond)->height();
  EXPECT_GT(grown, 4 * line) << "laid out beyond the view";

  // Together with the 10 from before this makes 210, which brings the cell into view at its true
  // place. Its growth lay below the view, so it must not have shifted the scroll position.
  ScrollBy(200);
  EXPECT_EQ(Cell(beyond)->height(), grown);
  EXPECT_EQ(At(beyond).y(), before - 210);
  EXPECT_EQ(placed(beyond + 1), placed(beyond) + grown);
  // Qt Quick draws siblings of equal z in child order, so a cell that returns from its parking
  // place has to be put back among its neighbours, not at the end. The index is the last word of
  // each object name; hidden and fully transparent items are left out because their order does not
  // show.
  List<int> order;
  for (QQuickItem* item : list->Content()->childItems()) {
    if (item->isVisible() && item->opacity() > 0) order.push_back(item->objectName().split(' ').back().toInt());
  }
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "drawn in the order of the items";
  EXPECT_TRUE(order.Contains(beyond));
}

TEST_F(ListTest, CellsBeyondTheViewLieOnTheirOwnSideAndNoneThatQtDrawsInTheView) {
  // Collects the cells whose layout place overlaps the view while their item lies elsewhere. Each
  // of them would leave a hole in the picture.
  const auto shelvedInView = [this] {
    std::vector<int> found;
    for (int index = 0; index < 100; ++index) {
      if (!Cell(index)) continue;
      const QPointF placed = *list->CellPosition(index);
      const bool inView = QRectF(placed, Cell(index)->size()).intersects(QRectF({}, list->size()));
      if (inView && At(index) != placed) found.push_back(index);
    }
    return found;
  };
  for (const char* settings : {"", "reverseDirection: true", "orientation: Qt.Horizontal"}) {
    SCOPED_TRACE(settings);
    Start(100, 100, settings);
    const bool across = QString(settings).contains("Horizontal");
    const auto along = [across](QPointF point) { return across ? point.x() : point.y(); };
    const auto placed = [&](int index) { return along(*list->CellPosition(index)); };
    // In a reversed list later items have smaller coordinates, so multiplying by this sign lets
    // one set of checks serve all three layouts.
    const double towardsEnd = QString(settings).contains("reverse") ? -1 : 1;
    // The view now spans 550 to 1550, covered by cells 5 to 15. Cells 4 and 16 are the nearest
    // ones wholly outside, one on each side.
    ScrollBy(550);
    EXPECT_EQ(along(At(5)), placed(5)) << "in view";
    EXPECT_EQ(placed(5) - placed(4), 100 * towardsEnd);
    EXPECT_LT(along(At(4)) * towardsEnd, -1000) << "beyond the start";
    EXPECT_GT(along(At(16)) * towardsEnd, 2000) << "beyond the end";

    // As a drag or a layout does between the loop's frames: Qt draws them at once.
    list->SetScrollPosition(list->ScrollPosition() + 100);
    Grab();
    // At 650 the view reaches 1650, so cell 16 must have been brought in although no engine step
    // ran since the move.
    EXPECT_THAT(shelvedInView(), testing::IsEmpty()) << "moved";
    EXPECT_EQ(placed(16) - placed(15), 100 * towardsEnd);
    // Shrinking lets cells fall out of the view and growing back needs them again, both before the
    // next engine step.
    for (const QSizeF size : {QSizeF(700, 700), QSizeF(1000, 1000)}) {
      list->setSize(size);
      Grab();
      EXPECT_THAT(shelvedInView(), testing::IsEmpty()) << "resized to " << size.height();
    }
    // Each round builds its own list, so the old one is taken down before the next Start.
    Objects::Remove(root);
    Step();
  }
}

TEST_F(ListTest, SwitchingTheCellsOffReachesThoseBeyondTheViewWhileTheListIsHidden) {
  Start(100, 100);
  ScrollBy(550);
  list->setVisible(false);
  list->SetCellsActive(false);
  // QQuickItem::isVisible also takes the ancestors into account, so the list has to be shown again
  // before the cells' own state can be told apart from the list's.
  list->setVisible(true);
  for (const int index : {4, 5, 16}) EXPECT_FALSE(Cell(index)->isVisible()) << index;
  list->SetCellsActive(true);
  for (const int index : {4, 5, 16}) EXPECT_TRUE(Cell(index)->isVisible()) << index;
}

TEST_F(ListTest, ACellThatHoldsTheFocusStaysInTheContentBeyondTheView) {
  Start(100, 100);
  Step();
  Cell(0)->forceActiveFocus();
  ASSERT_TRUE(Cell(0)->hasActiveFocus());
  int changes = 0;
  // Declared after the counter and therefore destroyed first, which cuts the connection before the
  // counter it writes to is gone.
  const QObject counting;
  QObject::connect(Cell(0), &QQuickItem::activeFocusChanged, &counting, [&] { ++changes; });
  ScrollBy(250);
  EXPECT_EQ(changes, 0) << "a field would end its edit";
  // The focused cell keeps its true place of 0 - 250, while its neighbour, equally out of view at
  // -150, is parked far away.
  EXPECT_EQ(At(0).y(), -250);
  EXPECT_LT(At(1).y(), -1000);
}

TEST_F(ListTest, ReportsEachEndOnceAndPullsBeyondThem) {
  Start(20, 100);
  Step();
  EXPECT_THAT(TakeNotices(), ElementsAre());
  // Twenty cells make 2000, so the scroll range is 0 to 1000. This drag runs downwards at the
  // start and pulls the content away from that edge.
  Drag(MIDDLE, MIDDLE - QPointF(0, 450));
  EXPECT_THAT(TakeNotices(), ElementsAre("start", "pull"));
  Wheel(MIDDLE, -20);
  Settle();
  EXPECT_THAT(TakeNotices(), ElementsAre("last", "end"));
  // The opposite drag at the end gives a push, and the list has sprung back to 1000 by the time it
  // is checked.
  Drag(MIDDLE, MIDDLE + QPointF(0, 450));
  EXPECT_THAT(TakeNotices(), ElementsAre("push"));
  EXPECT_EQ(list->ScrollPosition(), 1000);

  // The finger takes the list from 1000 to about 200 and the remaining speed carries it to the
  // start, so the edge is reached without a finger pulling on it.
  Drag(MIDDLE + QPointF(0, 400), MIDDLE - QPointF(0, 400), 0.07, 1);
  EXPECT_THAT(TakeNotices(), ElementsAre("start")) << "a fling is no pull";
}

TEST_F(ListTest, ShortListIsPulledButNotPushedByADragDown) {
  Start(2, 100);
  Drag(MIDDLE, MIDDLE - QPointF(0, 450));
  // Two cells of 100 fit into the view, so both ends are reached at once. Nothing was taken after
  // Start, so the notices from the first layout are included.
  EXPECT_THAT(TakeNotices(), ElementsAre("last", "start", "end", "pull"));
}

TEST_F(ListTest, CellThatGrowsAboveTheViewportMovesNothingOnScreen) {
  for (const char* settings : {"", "reverseDirection: true", "orientation: Qt.Horizontal"}) {
    SCOPED_TRACE(settings);
    Start(100, 100, settings);
    ScrollBy(550);
    const QPointF before = At(7);
    // Cell 4 lies above the view and grows by 120. The scroll position has to grow by the same
    // amount, 550 + 120 = 670, for cell 7 to stay put.
    Resize(4, 220);
    list->GetCellAtIndex(4).cell->ReloadOwnCell("Image");
    EXPECT_EQ(At(7), before);
    EXPECT_EQ(list->ScrollPosition(), 670);

    sizes[2] = 300;  // changes while it has no cell
    // Cell 2 is made again ahead of the view and turns out 200 larger than remembered: 670 - 100 +
    // 200 = 770.
    ScrollBy(-100);
    EXPECT_EQ(list->ScrollPosition(), 770);
    Objects::Remove(root);
    Step();
  }
}

TEST_F(ListTest, LetsTheLoopSleepAtRestAndWakesForAMoveFromOutsideOrACellThatGrows) {
  Start(100, 300);
  engine.RunLoop(60);
  // Runs the real event loop for the given time and counts the engine frames that pass. A sleeping
  // loop gives 0.
  const auto framesIn = [](double seconds) {
    const qint64 before = Time::Frame();
    QEventLoop events;
    QTimer::singleShot(qRound(seconds * 1000), &events, &QEventLoop::quit);
    events.exec();
    return Time::Frame() - before;
  };
  // Gives the work left over from Start time to finish before silence is expected.
  framesIn(0.2);
  EXPECT_EQ(framesIn(0.2), 0);

  // Nothing but the new size wakes the loop here; item 2 then begins at 300 + 500 = 800.
  Resize(1, 500);
  EXPECT_GE(framesIn(0.1), 1);
  EXPECT_EQ(At(2).y(), 800);
  list->SetScrollPosition(1000);
  EXPECT_GE(framesIn(0.1), 1);
  EXPECT_TRUE(Cell(4));
  EXPECT_EQ(framesIn(0.2), 0);

  list->OnWheel({.position = MIDDLE, .notches = {0, -3}});
  RequestFrame();  // as the wheel's event does
  // Several frames show that the wheel glides over time and does not jump in one step.
  EXPECT_GE(framesIn(0.3), 6);
  EXPECT_GT(list->ScrollPosition(), 1500);
  framesIn(0.5);
  EXPECT_EQ(framesIn(0.2), 0);
}

TEST_F(ListTest, ShrinkingNeverFillsAnItemThatIsGone) {
  hasFooter = true;
  Start(100, 100);
  // The footer adds 50, so 100 items make 10050 and 9050 is the very end of the list.
  ScrollBy(9050);
  TakeNotices();
  // With 99 and 95 items the position is pulled back to the new end, for example 9900 + 50 - 1000
  // = 8950. With 8 or 0 everything fits and it falls to 0, where it stays when the list grows to
  // 30; the footer is then far below and must be hidden. The footer has the index that follows the
  // last item, so no cell may exist after it.
  for (const int count : {99, 95, 8, 0, 30}) {
    SCOPED_TRACE(count);
    sizes.resize(count, 100);
    list->ReloadData(true);
    Settle();
    EXPECT_EQ(list->ScrollPosition(), count > 90 ? count * 100 - 950 : 0);
    EXPECT_FALSE(Cell(count + 1));
    EXPECT_EQ(Objects::Find("footer")->opacity(), count == 30 ? 0 : 1);
    if (count != 30) EXPECT_EQ(Cell(count), Objects::Find("footer"));
  }
  EXPECT_FALSE(notices.contains("push"));
}

TEST_F(ListTest, ResetKeepsStaticCellsAndGoesBackToTheStart) {
  hasFooter = true;
  Start(11, 100);
  ScrollBy(100);
  // Turns null when the item is destroyed, which proves that the ordinary cell was not kept for
  // reuse.
  const QPointer<QQuickItem> old = Cell(3);
  list->ResetData();
  Step();
  EXPECT_FALSE(old);
  // 11 × 100 with nothing subtracted, so the scroll position is 0 again.
  EXPECT_EQ(list->CellPosition(11)->y(), 1100);
  EXPECT_EQ(Cell(11), Objects::Find("footer"));
}

TEST_F(ListTest, ToleratesReloadsFromInsideAFill) {
  onFill = [this](ICell* cell, int index) {
    cell->ReloadOwnCell("Image");
    // The count is 6 only until the resize below, so the nested reload of the whole list happens
    // once and does not recurse.
    if (index != 5 || sizes.Count() != 6) return;
    sizes.resize(8, 100);
    list->ReloadData();
  };
  Start(6, 100);
  // Every index appears exactly once and in order: neither the reload of a cell by itself nor that
  // of the list from inside a fill repeats work already done.
  EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(ListTest, ScrollsToCellsThatWereNeverMeasured) {
  Start(60, 130);
  list->ScrollToCell(40);
  ASSERT_TRUE(StepUntil([&] { return !list->IsAnimating(); }));
  EXPECT_EQ(At(40).y(), 0);
  // Checked without a step in between, so this call has to move the list at once.
  list->ScrollToCell(39, true, true);
  EXPECT_EQ(At(39).y(), 0);
  // Index 60 is one past the end and is taken as 59. The list stops at 7800 - 1000 = 6800, which
  // leaves that cell at 7670 - 6800 = 870 and not at the top.
  list->ScrollToCell(60);
  ASSERT_TRUE(StepUntil([&] { return !list->IsAnimating(); }));
  EXPECT_EQ(At(59).y(), 870);
  EXPECT_THAT(notices.filter("scrolled"), ElementsAre("scrolled 40", "scrolled 39", "scrolled 59"));

  list->ScrollToTopRight();
  ASSERT_TRUE(StepUntil([&] { return !list->IsAnimating(); }));
  EXPECT_EQ(list->ScrollPosition(), 0);

  list->ScrollToCell(50);
  Step();
  // The target of the running scroll, item 50, no longer exists, so the reload has to end the
  // animation.
  sizes.resize(20);
  list->ReloadData();
  EXPECT_FALSE(list->IsAnimating());
}

TEST_F(ListTest, PagedListTurnsOnePageForALongDragOrANotch) {
  Start(10, 1000, "paged: true");
  EXPECT_THAT(TakeNotices(), ElementsAre("will focus 0", "focused 0"));
  Drag(MIDDLE, MIDDLE + QPointF(0, 300));
  EXPECT_THAT(TakeNotices(), ElementsAre("scrolled 1", "will focus 1", "will unfocus 0", "unfocused 0", "focused 1"));
  // 190 is too short to turn a page where 300 was enough, so page 1 settles back into place.
  Drag(MIDDLE, MIDDLE + QPointF(0, 190));
  EXPECT_EQ(At(1).y(), 0);
  Wheel(MIDDLE, -1);
  Settle();
  EXPECT_EQ(list->CurrentPage(), 2);
  EXPECT_EQ(At(2).y(), 0);
}

TEST_F(ListTest, PagesThatAreOnlyFlownOverAreNotFilled) {
  Start(30, 1000, "paged: true");
  list->ScrollToCell(29, false, true, 10);
  Settle();
  // Forgets the fills of the way there, so that only the flight back from page 29 is judged.
  filled.clear();
  list->ScrollToTopRight();
  ASSERT_TRUE(StepUntil([&] { return list->CurrentPage() == 0; }));
  EXPECT_THAT(filled, testing::IsSupersetOf({0, 1, 2}));
  EXPECT_THAT(filled, testing::Not(testing::Contains(15)));
}

TEST_F(ListTest, CardFollowsTheFingerAndTheNextOneComesOnTop) {
  Start(5, 1000, "paged: true; cardMode: true; cardZMultiplier: 100; orientation: Qt.Horizontal");
  // Too short to turn the card, so it falls back. The next drag must start from 0: the card ends
  // at -300, not -400.
  Drag(MIDDLE, MIDDLE - QPointF(100, 0));
  Press(MIDDLE);
  MoveTo(MIDDLE - QPointF(300, 0));
  EXPECT_EQ(At(0).x(), -300);
  // In card mode the finger moves the card itself and the content stays where it is.
  EXPECT_EQ(list->ScrollPosition(), 0);
  Release();
  Settle();
  // The last child is drawn on top when z is equal, so the card that has come forward must be
  // last.
  EXPECT_EQ(list->Content()->childItems().back(), Cell(1));
  EXPECT_EQ(At(1), QPointF());
  EXPECT_EQ(Cell(0)->opacity(), 0);
  EXPECT_LT(Cell(2)->scale(), 1);
}

TEST_F(ListTest, DragIsDetectedOnceBeyondTheThreshold) {
  Start(50, 100);
  int detected = 0;
  list->onDragDetected.Subscribe(list, [&] { ++detected; });
  Press(MIDDLE);
  MoveTo(MIDDLE + QPointF(0, 200));
  EXPECT_EQ(detected, 0);
  MoveTo(MIDDLE + QPointF(0, 400), 0.2);
  // The first 200 were not enough; passing the threshold raises the event once for the whole
  // press.
  EXPECT_EQ(detected, 1);
}

}  // namespace
