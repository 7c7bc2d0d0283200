/*
 * Drives scroll views and a pager with simulated drags, presses and wheel turns, and checks where
 * the content comes to rest. Each test loads a small QML scene, moves the pointer, lets time pass
 * by stepping or settling, and reads positions back. The content position grows as the content
 * scrolls on from its start, while the vertical normalized position runs from 1 at the top to 0 at
 * the end.
 */
#include "engine/scroll/snap_pager.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;

// The page is 5000 taller than the 2436 of the view, which is the furthest it scrolls. The mark's
// centre, 3668 + 50 = 3718, is exactly half the page.
constexpr auto TALL_VIEW = R"(
  ScrollView {
    anchors.fill: parent; content: page
    Item { id: page; width: 1080; height: 7436; Item { objectName: "mark"; y: 3668; width: 100; height: 100 } }
  })";

constexpr auto PAGER_IN_VIEW = R"(
  ScrollView {
    anchors.fill: parent; content: page
    Item {
      id: page; width: 1080; height: 6000
      SnapPager {
        objectName: "pager"; width: 1080; height: 2436; content: strip
        Item { id: strip; Item {} Item {} Item { objectName: "last" } }
      }
    }
  })";

class ScrollTest : public testing::Test, public Stage {};

TEST_F(ScrollTest, GlidesOnAfterAFlingAndStopsUnderAPress) {
  Load(TALL_VIEW);
  auto* view = Get<ScrollView>();
  Drag({500, 500}, {500, 1100}, 0.3, 0);
  EXPECT_NEAR(view->ContentPosition().y(), 600, 1);
  Step(0.3);
  EXPECT_GT(view->ContentPosition().y(), 900);

  // The press alone has to end the glide, so the position is read after it and compared again 0.3
  // s later.
  Press(Centre());
  const QPointF held = view->ContentPosition();
  Step(0.3);
  EXPECT_EQ(view->ContentPosition(), held);
}

TEST_F(ScrollTest, OverScrollResistsAndSpringsBackUnlessClamped) {
  Load(TALL_VIEW);
  auto* view = Get<ScrollView>();
  Drag({500, 1500}, {500, 900}, 0.3, 0);
  // The pointer went 600 past the start, but the content gives way by only 150 to 400.
  EXPECT_THAT(view->ContentPosition().y(), testing::AllOf(testing::Lt(-150), testing::Gt(-400)));
  EXPECT_GT(view->NormalizedPosition(Qt::Vertical), 1);
  Settle();
  EXPECT_EQ(view->ContentPosition().y(), 0);

  view->SetMovementType(ScrollView::MovementType::Clamped);
  Drag({500, 1500}, {500, 900}, 0.3, 0);
  EXPECT_EQ(view->ContentPosition().y(), 0);
}

TEST_F(ScrollTest, DragContinuesFromWhereCodeMovedTheContent) {
  Load(TALL_VIEW);
  auto* view = Get<ScrollView>();
  Press({500, 500});
  MoveTo({500, 600});
  view->SetContentPosition({0, 2000});
  MoveTo({500, 650});
  // Only the last 50 of the pointer's way are added to 2000; measuring from the press would give
  // 2150.
  EXPECT_NEAR(view->ContentPosition().y(), 2050, 0.01);
}

TEST_F(ScrollTest, WheelStopsAtTheEndAndCentringFindsTheMiddle) {
  Load(TALL_VIEW);
  auto* view = Get<ScrollView>();
  QPointF reported;
  view->onValueChanged.Subscribe(view, [&](QPointF value) { reported = value; });
  Wheel(Centre(), -100);
  Settle();
  EXPECT_EQ(view->ContentPosition().y(), 5000);
  EXPECT_EQ(reported.y(), 0);
  EXPECT_NEAR(view->CenterPosition(Objects::Find("mark"), Qt::Vertical), 0.5, 0.001);
}

TEST_F(ScrollTest, RowTellsWhichEndsHideContent) {
  Load(R"(
    ScrollView {
      anchors.fill: parent; orientation: Qt.Horizontal; content: row
      Item { id: row; width: 3000; height: 200 }
    })");
  auto* view = Get<ScrollView>();
  Settle();
  EXPECT_FALSE(view->MoreLeft());
  EXPECT_TRUE(view->MoreRight());

  view->SetNormalizedPosition(Qt::Horizontal, 0.5);
  Step();
  EXPECT_TRUE(view->MoreLeft());
  EXPECT_TRUE(view->MoreRight());

  Wheel(Centre(), -100);
  Settle();
  EXPECT_TRUE(view->MoreLeft());
  EXPECT_FALSE(view->MoreRight());

  // Content that now fits has to clear both ends, although the view was scrolled to its right end.
  view->Content()->setWidth(1080);
  Settle();
  EXPECT_FALSE(view->MoreLeft());
  EXPECT_FALSE(view->MoreRight());
}

TEST_F(ScrollTest, NestedViewsShareADragByItsAxis) {
  Load(PAGER_IN_VIEW);
  auto* view = Get<ScrollView>();
  auto* pager = Get<SnapPager>();
  // The drag goes 400 across and 100 along, so the pager takes it; the next goes 100 across and
  // 300 along and belongs to the view.
  Drag({900, 1200}, {500, 1300});
  EXPECT_EQ(pager->ContentPosition(), QPointF(-1080, 0));
  EXPECT_EQ(view->ContentPosition().y(), 0);

  Drag({900, 1200}, {800, 1500});
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_GT(view->ContentPosition().y(), 0);
}

TEST_F(ScrollTest, ViewWhoseContentFitsLeavesTheDragToItsAncestor) {
  Load(R"(
    ScrollView {
      anchors.fill: parent; content: page
      Item { id: page; width: 1080; height: 6000; ScrollView { width: 1080; height: 2436 } }
    })");
  Drag({500, 500}, {500, 900});
  EXPECT_GT(Get<ScrollView>()->ContentPosition().y(), 0);
}

TEST_F(ScrollTest, PagerReportsEveryPageFromTheInitialOne) {
  LoadQml(PAGER_IN_VIEW, engine.Canvas());
  auto* pager = Get<SnapPager>();
  List<int> changed;
  List<int> settled;
  // Subscribed before the first step, so that the report of page 0 is caught.
  pager->onPageChanged.Subscribe(pager, [&](int page) { changed.push_back(page); });
  pager->onPageSettled.Subscribe(pager, [&](int page) { settled.push_back(page); });
  Step();
  // There are three pages, so 9 ends at index 2. The change is told at once, the settling only
  // when the movement is over.
  pager->GoToScreen(9);
  EXPECT_THAT(changed, ElementsAre(0, 2));
  EXPECT_THAT(settled, ElementsAre(0));
  Settle();

  Drag({300, 1200}, {600, 1200}, 1);  // too slow and too short to turn the page
  pager->RemovePage(Objects::Find("last"));
  Settle();
  pager->SetPageSilently(0);
  Settle();
  EXPECT_THAT(changed, ElementsAre(0, 2, 1));
  // The second 2 comes from the drag that springs back. Removing the last page then gives 1 in
  // both lists, and the silent move to page 0 appears in neither.
  EXPECT_THAT(settled, ElementsAre(0, 2, 2, 1));
}

}  // namespace
