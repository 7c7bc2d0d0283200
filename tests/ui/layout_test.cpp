/*
 * Loads layout components from a few lines of QML, drives them by calls or gestures and compares
 * the geometry once they have come to rest. Two directions of y meet here: positions of items
 * count down from their parent's top, while gestures and `ScreenRect` count up from the bottom of
 * a screen 2436 units high.
 */
#include "support/stage.h"
#include "ui/layout/draggable_resizer.h"
#include "ui/layout/expanding_layout_rect.h"
#include "ui/layout/pre_loading_rects.h"
#include "ui/layout/snap_wheel.h"

namespace {

class LayoutTest : public testing::Test, public Stage {};

TEST_F(LayoutTest, LaterAnimationWinsAndADisabledRectDoesNothing) {
  QQuickItem* box = Load(R"(
    Item {
      id: box; width: 70
      ExpandingRectTransform { target: box; expandedSize: Qt.size(-1, 400); shrinkedSize: Qt.size(-1, 100); duration: 0.4 }
    })");
  auto* rect = Get<ExpandingRect>();
  int finished = 0;
  rect->Expand([&] { ++finished; });
  // Half of the 0.4 seconds, so the shrinking starts while the expansion is still running. The -1
  // in both sizes leaves the width at 70.
  Step(0.2);
  rect->Shrink([&] { ++finished; }, true);
  Settle();
  rect->SetHooksEnabled(false);
  rect->Expand([&] { ++finished; });
  Settle();
  EXPECT_EQ(box->size(), QSizeF(70, 100));
  EXPECT_EQ(finished, 2);
}

TEST_F(LayoutTest, LayoutRectTakesRoomUpToTheMaximumWhileItsPaddingGlides) {
  Load(R"(
    ColumnLayout {
      spacing: 0
      Item {
        LayoutElementExtended { id: element; maxHeight: 300 }
        ExpandingLayoutRect {
          target: element; group: inner; duration: 0.4
          expandedSize: Qt.size(200, 500); shrinkedSize: Qt.size(0, 0); expandedGroupSize: Qt.vector4d(0, 0, 40, 0)
        }
        Item { id: inner; objectName: "inner"; anchors.fill: parent }
      }
      Item { objectName: "below"; implicitHeight: 10 }
    })");
  Get<ExpandingRect>()->Expand(nullptr, true);
  Step();
  // One frame in, the padding is still on its way to 40.
  EXPECT_LT(Objects::Find("inner")->y(), 40);
  Settle();
  EXPECT_EQ(Objects::Find("inner")->y(), 40);
  // The expanded height of 500 is cut to the maximum of 300, and without spacing the next item
  // starts right there.
  EXPECT_EQ(Objects::Find("below")->y(), 300);
}

TEST_F(LayoutTest, FitterFollowsTheImplicitSizeUpToItsMaximum) {
  QQuickItem* box = Load(R"(
    Item {
      implicitHeight: 100
      ContentSizeFitterExtended { verticalFit: ContentSizeFitterExtended.PreferredSize; maxHeight: 250 }
    })");
  EXPECT_EQ(box->height(), 100);
  // No frame runs before the check, so the fitter has to follow the change at once.
  box->setImplicitHeight(900);
  EXPECT_EQ(box->height(), 250);
}

TEST_F(LayoutTest, ResizerOnlyGrowsAndReportsOnce) {
  QQuickItem* panel = Load(R"(
    Item {
      id: panel; width: 1080; height: 1000; anchors.bottom: parent.bottom
      DraggableResizer { rectTransform: panel; duration: 0.2; percentageToTriggerEventAt: 0.9 }
    })");
  int reports = 0;
  Get<DraggableResizer>()->OnEndDragAnimationComplete.Subscribe(panel, [&] { ++reports; });
  // This drag goes down, which would make the panel smaller, so its height stays as it was.
  Drag({500, 900}, {500, 500});
  EXPECT_EQ(panel->height(), 1000);
  Drag({500, 500}, {500, 700});
  // The finger moved up by just 200, so the rest of the way to the full height is the animation
  // after the release.
  EXPECT_EQ(panel->height(), 2436);
  EXPECT_EQ(reports, 1);
}

TEST_F(LayoutTest, PlaceholdersCoverActiveItemsAndHonourAnEarlyHide) {
  Load(R"(
    Item {
      Item { id: title; x: 100; y: 300; width: 200; height: 50 }
      Item { id: hidden; width: 200; height: 50; visible: false }
      PreLoadingRects {
        hiddenRects: [title, hidden]; shrinkOffset: Qt.size(20, 10)
        loadingRectTemplate: Rectangle { objectName: "bone" }
      }
    })");
  Get<PreLoadingRects>()->Show(false);
  Settle();
  EXPECT_FALSE(Find("bone"));
  Get<PreLoadingRects>()->Show(true);
  Settle();
  // The invisible item gets no placeholder.
  ASSERT_EQ(FindAll("bone").Count(), 1);
  // The offset is split between opposite sides: x is 100 + 10 and the size 200 - 20 by 50 - 10.
  // The lower edge is at 300 + 50 - 5 = 345 from the top, hence the subtraction.
  EXPECT_EQ(RectTransform(Find("bone")).ScreenRect(), QRectF(110, 2436 - 345, 180, 40));
}

TEST_F(LayoutTest, WheelRestsOnAnEntryThatIsOnOffer) {
  Load("Wheel { width: 400; anchors.centerIn: parent }");
  auto* wheel = Get<SnapWheel>();
  wheel->SetEntries(QString("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec").split(' '));
  Drag(Centre(), Centre() + QPointF(0, 300), 2, 1);
  EXPECT_EQ(wheel->SelectedIndex(), 2);
  EXPECT_EQ(PointOf(Find("Mar")), Centre());
  Tap("May");
  // "May" is index 4, and one notch of -1 moves on to 5.
  Wheel(Centre(), -1);
  EXPECT_EQ(wheel->SelectedIndex(), 5);

  // Index 5 is no longer on offer. Even a quick drag towards later entries must come to rest on
  // the last of the four, "Apr".
  wheel->SetCount(4);
  Drag(Centre(), Centre() + QPointF(0, 300), 0.1, 1);
  EXPECT_EQ(PointOf(Find("Apr")), Centre());
  EXPECT_FALSE(Find("May"));
}

}  // namespace
