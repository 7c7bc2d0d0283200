/*
 * Puts bare popups on the stage and checks their size, their sliding and dragging, and how the
 * back and Tab keys are shared between stacked screens. Probe opens a popup from a QML frame and
 * waits until it has settled; the tests then act on it and look at its offset or at whether it
 * still exists. An offset of 0 means fully open and a negative one means moved down.
 */
#include "core/screens/popup_drag_panel_controller.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "ui/popup_stage.h"

namespace {

/// A screen that shows what it otherwise keeps to itself.
class ProbePopup : public UIPopupBase {
 public:
  using UIPopupBase::backRect;
  using UIPopupBase::meClosingNow;
  using UIPopupBase::popupDragPanel;

  double Offset() const { return RectTransform(backRect).AnchoredPosition().y(); }
  // Screen y grows upwards, so the rectangle's bottom() is its upper edge and the point lies 30
  // below it, where a finger can take hold.
  QPointF Grip() const { return {540, RectTransform(backRect).ScreenRect().bottom() - 30}; }
};

class PopupBase : public testing::Test, public PopupStage {
 protected:
  // Gives a weak reference, so that a test can see the popup destroyed after it closes by finding
  // the reference empty.
  Weak<ProbePopup> Probe(const QString& qml = "Sheet {}") {
    auto* popup = AddComponent<ProbePopup>(LoadQml(qml, Objects::Find("FrontalPanel")));
    popup->Open({});
    Settle();
    return popup;
  }
};

TEST_F(PopupBase, TakesItsSizeFromItsFrame) {
  EXPECT_EQ(Probe()->backRect->height(), 2283);
  EXPECT_EQ(Probe("Sheet { panelHeight: 960 }")->backRect->height(), 1218);
  EXPECT_EQ(Probe("Page {}")->backRect->height(), 2436);
  const auto fitted = [&](int height) {
    return Probe(QString("Sheet { fitContent: true; Item { implicitHeight: %1 } }").arg(height))->backRect->height();
  };
  // Compares two heights, so whatever the frame adds by itself cancels out and only the content's
  // 700 - 400 remains.
  EXPECT_EQ(fitted(700) - fitted(400), 300);
}

TEST_F(PopupBase, MinimizesAndResumes) {
  const auto popup = Probe();
  popup->Minimize(0.5, false);
  Settle();
  EXPECT_DOUBLE_EQ(popup->Offset(), -241.5);
  EXPECT_FALSE(popup->IsMaximized() || popup->GetFadeObject()->isVisible());

  // The listener is what brings the popup back here: the upward drag on the grip reports to it,
  // and it calls Maximize.
  popup->popupDragPanel->AddDragListener([&] { popup->Maximize(); }, nullptr);
  Drag(popup->Grip(), popup->Grip() + QPointF(0, 100));
  EXPECT_TRUE(popup->IsMaximized());
  EXPECT_EQ(popup->Offset(), 0);

  popup->HideAnimation(nullptr);
  Settle();
  EXPECT_TRUE(popup->meClosingNow);
  // Showing a popup that was already hidden as closing has to take back the closing mark too, or
  // it would stay on screen as a popup that is about to go.
  popup->ShowAnimation(nullptr, nullptr);
  Settle();
  EXPECT_FALSE(popup->meClosingNow || popup->IsHidden());
}

TEST_F(PopupBase, ASlowPullSpringsBackAndAFlickCloses) {
  const auto popup = Probe();
  const QPointF grip = popup->Grip();
  Press(grip);
  // An upward move leaves the offset at 0, because the popup is already fully open.
  MoveTo(grip + QPointF(0, 100), 0.2);
  EXPECT_EQ(popup->Offset(), 0);
  MoveTo(grip - QPointF(0, 600), 0.5);
  EXPECT_LT(popup->Offset(), -500);
  // Holding still lets the speed run out before the release, so even a pull of 600 springs back.
  // The next drag covers only 200 but is fast, and closes.
  Step(0.3);
  Release();
  Settle();
  EXPECT_EQ(popup->Offset(), 0);

  Drag(grip, grip - QPointF(0, 200), 0.1);
  EXPECT_FALSE(popup);
}

TEST_F(PopupBase, EveryFrameHasWaysOut) {
  for (const char* frame : {"Sheet", "Page", "Dialog"}) {
    for (const char* undraggable : {"true", "false"}) {
      SCOPED_TRACE(std::string(frame) + " " + undraggable);
      const QString qml = QString("%1 { title: 'Title'; undraggable: %2 }").arg(frame, undraggable);
      // Two equal popups are stacked so that the back key can be seen to close just the upper one.
      // The lower one is then closed by its own button, which a Page names differently from the
      // other frames.
      const auto lower = Probe(qml);
      const auto upper = Probe(qml);
      Back();
      ASSERT_TRUE(lower && !upper);
      Tap(frame == QString("Page") ? "Back" : "Close");
      ASSERT_FALSE(lower);
    }
  }
  const auto sheet = Probe();
  // The sheet reaches up to 2283, so a tap at 2400 falls on the area above it.
  Tap(QPointF(540, 2400));
  EXPECT_FALSE(sheet);
}

TEST_F(PopupBase, AScreenThatComesBackUnderAnotherLeavesItTheBackKey) {
  const auto lower = Probe();
  const auto upper = Probe();
  lower->SetActive(false);
  // Becoming active again must not move the lower popup ahead of the upper one in the order in
  // which the back key is offered.
  lower->SetActive(true);
  Back();
  EXPECT_TRUE(lower && !upper);
}

TEST_F(PopupBase, AClosingScreenIgnoresTheBackKey) {
  const auto popup = Probe("Sheet { Button { objectName: 'leave'; AndroidButtonBackPressedUIButton {} } }");
  int presses = 0;
  Get<Button>("leave")->onClick.Subscribe(popup.Get(), [&] { ++presses; });
  popup->Close();
  // Follows Close without a step, so the popup is still on its way out; the key must not press a
  // button inside it.
  Back();
  EXPECT_EQ(presses, 0);
}

TEST_F(PopupBase, TabStaysOnTheTopScreen) {
  const QString form = "Sheet { InputField { objectName: '%1'; implicitWidth: 600; implicitHeight: 90 } }";
  Probe(form.arg("lower"));
  Probe(form.arg("upper"));
  Get<InputField>("upper")->Focus();
  // The upper form has just one field. Tab therefore has to come round to that field and not go on
  // to the one on the screen below.
  Key(Qt::Key_Tab);
  EXPECT_TRUE(Get<InputField>("upper")->IsFocused());
}

TEST_F(PopupBase, OnePressOfBackReachesOneHandler) {
  auto* button = Objects::GetComponent<Button>(Load("Button { enabled: false; AndroidButtonBackPressedUIButton {} }"));
  Load("Item { AndroidButtonBackApplicationQuit {} }");
  // The button switches itself off when pressed, so the first back key must stop at it and the
  // second can reach the item that quits the application.
  button->onClick.Subscribe(button, [&] { button->SetActive(false); });
  Back();
  EXPECT_FALSE(button->IsActive());
  EXPECT_FALSE(platform.device.quit);
  Back();
  EXPECT_TRUE(platform.device.quit);
}

}  // namespace
