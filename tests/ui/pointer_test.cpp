/*
 * Sends taps, drags and long presses through overlays and checks which item beneath them reacts.
 * The screen is 1080 by 2436 and pointer y grows upwards, while QML lays items out from the top,
 * so an item at the top of the page is hit with large y values.
 */
#include "engine/scroll/scroll_view.h"
#include "support/stage.h"
#include "ui/pointer/long_press_controller.h"

namespace {

/// Counts the clicks on its item.
struct ClickCounter : Component, IPressHandler {
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
  int clicks = 0;
};

class PointerTest : public testing::Test, public Stage {
 protected:
  // Puts a counter on the item with this object name; the caller reads the clicks from it after
  // the taps.
  static ClickCounter* CountClicks(const QString& name) { return AddComponent<ClickCounter>(Objects::Find(name)); }
};

TEST_F(PointerTest, OverlayPassesDragsToTheViewUnderIt) {
  for (const QString overlay :
       {"PassDragEvents {}", "PassDragEvents { passToScrollConflictManager: true }", "PassOnPointerEvent {}"}) {
    QQuickItem* root = Load(R"(
      Item {
        anchors.fill: parent
        ScrollView { width: 1080; height: 1500; content: page; Item { id: page; height: 6000 } }
        Item { anchors.fill: parent; )" +
                            overlay + "}}");
    // The view fills the upper 1500, which is y from 936 to 2436, so this drag starts below it and
    // the one from 1200 starts inside it.
    Drag({500, 100}, {500, 500});  // nothing lies under this point
    EXPECT_EQ(Get<ScrollView>()->ContentPosition().y(), 0);
    Drag({500, 1200}, {500, 1600});
    EXPECT_GT(Get<ScrollView>()->ContentPosition().y(), 400) << overlay.toStdString();
    Objects::Remove(root);
  }
}

TEST_F(PointerTest, ClickGoesToThePartUnderTheFingerOrElseToTheTarget) {
  Load(R"(
    Item {
      anchors.fill: parent
      Item {
        id: card; objectName: "card"; anchors.fill: parent
        property bool blocksRaycasts: false
        Item { objectName: "part"; width: 1080; height: 500 }
      }
      Item { anchors.fill: parent; PassPointerClickToTarget { target: card; canvasGroup: card } }
    })");
  const auto* card = CountClicks("card");
  const auto* part = CountClicks("part");
  // The part covers y from 1936 up, so this tap hits it and the one at the centre, 1218, hits only
  // the card. The part's click must not count for the card as well.
  Tap(QPointF(500, 2300));
  Tap(Centre());
  EXPECT_EQ(part->clicks, 1);
  EXPECT_EQ(card->clicks, 1);
  EXPECT_FALSE(Objects::BlocksRaycasts(card->Item()));
}

TEST_F(PointerTest, LongPressNeedsTheWholeTimeWithoutADrag) {
  QQuickItem* root = Load("ScrollView { anchors.fill: parent; alwaysBounces: true; LongPressController {} }");
  int clicks = 0;
  Get<LongPressController>()->onLongClick.Subscribe(root, [&] { ++clicks; });
  // Gives the number of long clicks in one press and resets the counter for the next. The wait
  // after the release catches a click that comes late.
  const auto hold = [&](double seconds, double travel) {
    Press(Centre());
    MoveTo(Centre() + QPointF(0, travel));
    Step(seconds);
    Release();
    Step(3);
    return std::exchange(clicks, 0);
  };
  // 1.8 is too short and 2.1 is enough. In the last case the finger moves 100 first, which the
  // bouncing scroll view takes as a drag, so holding on does not help.
  EXPECT_EQ(hold(1.8, 0), 0);
  EXPECT_EQ(hold(2.1, 0), 1);
  EXPECT_EQ(hold(2.1, 100), 0);
}

}  // namespace
