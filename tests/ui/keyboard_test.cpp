/*
 * Checks how panels, scroll content and input fields respond to the on-screen keyboard. `Raise`
 * turns canvas units into the pixels that the simulated display reports and lets the animations
 * end, so `Lift` and the sizes read afterwards are final. A positive lift is upwards.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "ui/keyboard/touch_keyboard_hide_on_drag.h"
#include "ui/popup_stage.h"

namespace {

class Keyboard : public testing::Test, public PopupStage {
 protected:
  void Raise(double units) {
    platform.display.keyboardHeight.Set(qRound(units * Screen::PixelsPerUnit()));
    Settle();
  }
  double Lift(const QString& name) { return RectTransform(Objects::Find(name)).AnchoredPosition().y(); }
};

TEST_F(Keyboard, InputMoverLiftsByHalfTheHeightFromAHundredUnitsOn) {
  Load(R"(Item {
    anchors.fill: parent
    InputFieldMover { movingPanel: panel; scrollViewport: view; addOffset: 30 }
    Item { id: panel; objectName: "panel" }
    Item { id: view; objectName: "view"; anchors.fill: parent }
  })");
  Raise(800);
  // Half of 800 is 400, and `addOffset` makes it 430. The viewport below gives up the 400 without
  // the offset.
  EXPECT_NEAR(Lift("panel"), 430, 3);
  EXPECT_NEAR(Objects::Find("view")->height(), Screen::Height() - 400, 3);
  // Half of 180 is 90, which is short of a hundred, so the panel returns to 0 and the offset is
  // not applied either.
  Raise(180);
  EXPECT_EQ(Lift("panel"), 0);
}

TEST_F(Keyboard, ComposerComesUpWithTheKeyboardUntilTheUserScrolls) {
  Load(R"(Item {
    anchors.fill: parent
    NewPostBlockMover { newPostPanel: input; postButtonPanel: strip; inputText: input; parentScroll: view }
    ScrollView {
      id: view; anchors.fill: parent; content: column
      Column { id: column; Item { width: 1080; height: 1500 } InputField { id: input; width: 1080; height: 200 } }
    }
    Item { id: strip; objectName: "strip"; height: 150 }
  })");
  auto* view = Get<ScrollView>();
  Raise(800);
  EXPECT_NEAR(Lift("strip"), 800, 3);
  // The spacer above the input is 1500 high, so this position puts the input at the top of the
  // view.
  EXPECT_NEAR(view->ContentPosition().y(), 1500, 1);

  const auto nudge = [&] {
    view->SetContentPosition(view->ContentPosition() - QPointF(0, 20));
    Settle();
  };
  // The first move after a change of text is not taken for the user's scrolling and keeps the
  // extra room. The second one drops it, leaving the natural 1500 + 200 = 1700.
  Get<InputField>()->SetText("H");
  nudge();
  EXPECT_GT(view->Content()->height(), 1700);
  nudge();
  EXPECT_EQ(view->Content()->height(), 1700);

  Raise(0);
  // The strip is 150 high, so -151 puts all of it just below the bottom edge.
  EXPECT_EQ(Lift("strip"), -151);
  Push("Another screen");
  // With another screen on top, the keyboard is not the composer's, and the strip stays down.
  Raise(800);
  EXPECT_EQ(Lift("strip"), -151);
}

TEST_F(Keyboard, OnlyAQuickDragUpHidesAVisibleKeyboard) {
  Load("Item { TouchKeyboardHideOnDrag { scrollRect: view } ScrollView { id: view } }");
  auto* hider = Get<TouchKeyboardHideOnDrag>();
  int gestures = 0;
  hider->onHideGesture.Subscribe(hider, [&] { ++gestures; });
  // Each call but the last misses one condition: here the keyboard is down, and the next drag, of
  // 10, is too slow. The drag of 11 counts.
  hider->OnDrag({.delta = {0, 11}});
  Raise(800);
  hider->OnDrag({.delta = {0, 10}});
  hider->OnDrag({.delta = {0, 11}});
  EXPECT_EQ(gestures, 1);
}

TEST_F(Keyboard, PasswordIsRevealedAndHiddenAgain) {
  Load(R"(Button {
    id: b
    InputField { id: input; contentType: InputField.Password }
    RevealPasswordButton { inputField: input; button: b }
  })");
  for (const auto expected : {InputField::Standard, InputField::Password}) {
    Get<Button>()->Click();
    EXPECT_EQ(Get<InputField>()->GetContentType(), expected);
  }
}

}  // namespace
