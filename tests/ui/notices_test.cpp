/*
 * Opens notice popups through the Notices calls, presses their buttons and checks the answers that
 * come back. Each call returns a promise or runs a callback; Settle lets the popup appear, a tap
 * or the back key closes it, and the promise must then be settled. It also checks that a screen
 * refuses a record meant for another one.
 */
#include "core/screens/notices.h"

#include "core/screens/records/ui_screens.h"
#include "engine/widgets/button.h"
#include "ui/popup_stage.h"

namespace {

class Notice : public testing::Test, public PopupStage {
 protected:
  // Leaves out buttons without a caption, so that only labelled choices are compared, in the order
  // in which they are found.
  QStringList ButtonTexts() {
    QStringList texts;
    for (Button* button : All<Button>()) texts << button->Text();
    texts.removeAll("");
    return texts;
  }
};

TEST_F(Notice, TheTypePicksButtonsAndOnlyOneOfThemConfirms) {
  using enum GenericPopupType;
  // Each case gives the buttons in their order, the one that means yes, and whether the details
  // are shown, since some types leave that text out.
  const struct {
    GenericPopupType type;
    QStringList buttons;
    QString yes;
    bool described;
  } cases[] = {
      {ERROR, {"OK"}, "OK", true},
      {GENERIC_OK, {"OK"}, "OK", false},
      {DELETE_COMMENT, {"YES, I'M SURE", "NO, I CHANGED MY MIND"}, "YES, I'M SURE", true},
      {LEAVE_CONVO, {"CANCEL", "DELETE"}, "DELETE", false},
      {RENEW_CHAT_LINK, {"Renew Link", "Cancel"}, "Renew Link", true},
      {DEFAULT, {"CONFIRM", "BACK"}, "CONFIRM", true},
  };
  for (const auto& [type, buttons, yes, described] : cases) {
    // A press ends the popup, so every button needs a fresh one.
    for (const QString& pressed : buttons) {
      SCOPED_TRACE(pressed.toStdString());
      const Promise<> confirmed = Notices::Confirm(type, "Title", "Details");
      Settle();
      EXPECT_EQ(ButtonTexts(), buttons);
      EXPECT_EQ(static_cast<bool>(Sees("Details")), described);
      EXPECT_EQ(static_cast<bool>(Sees("Title")), type != LEAVE_CONVO);
      Tap(pressed);
      ASSERT_TRUE(confirmed.IsSettled());
      // The promise has settled, so its result can be read directly without a coroutine. It is
      // true for the confirming button alone.
      EXPECT_EQ(static_cast<bool>(confirmed.await_resume()), pressed == yes);
    }
  }
}

TEST_F(Notice, AChoiceGivesItsLabelOrNothingWhenLeft) {
  // The empty label takes up a place in the list but yields no button.
  const auto chosen = Notices::Choose("STOP LIVE STREAMING?", "", {"END LIVE", "", "NOT YET"});
  Settle();
  EXPECT_EQ(ButtonTexts(), QStringList({"END LIVE", "NOT YET"}));
  Tap("NOT YET");
  ASSERT_TRUE(chosen.IsSettled());
  EXPECT_EQ(*chosen.await_resume(), "NOT YET");

  const auto left = Notices::Choose("Pick", "", {"One"});
  Settle();
  Back();
  ASSERT_TRUE(left.IsSettled());
  // Leaving with the back key still settles the promise, with no value in it, so a caller can tell
  // it from any label.
  EXPECT_FALSE(left.await_resume());
}

TEST_F(Notice, AddedButtonsActOnceAndOnlyForALivingOwner) {
  int removals = 0;
  auto owner = std::make_unique<QObject>();
  // The callback hangs on the owner, whose lifetime decides whether a press still has an effect.
  const auto ask = [&] {
    Notices::Show(owner.get(), "Remove?", "",
                  {{NoticeButton::Red, "Remove", [&] { ++removals; }}, {NoticeButton::Border, "Keep"}});
    Settle();
  };
  ask();
  Tap("Keep");
  ask();
  // The place is looked up before the first tap, since the button may no longer be found by its
  // name after it. The second tap follows one frame later and must not remove again.
  const QPointF remove = PointOf(Find("Remove"));
  Tap(remove, FRAME);
  Tap(remove);
  EXPECT_EQ(removals, 1);

  ask();
  // With the owner gone the button still closes the popup, but its callback must not run, so the
  // count stays at 1.
  owner.reset();
  Tap("Remove");
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(ui->CurrentPopup(), nullptr);
}

TEST_F(Notice, AnotherTemplateOfTheSameScreenTakesOnlyItsOwnRecord) {
  const auto answer = Notices::Ask(ChatLocationNoticeArgs{{.type = GenericPopupType::LOCATION_NOTICE}});
  Settle();
  EXPECT_EQ(ui->FocusedUI(), Constants::POPUP_NAME_CHAT_LOCATION_NOTICE);
  EXPECT_TRUE(Sees("Share your location"));
  EXPECT_EQ(ButtonTexts(), QStringList({"OK"}));
  Tap("OK");
  ASSERT_TRUE(answer.IsSettled());
  // This template has a single button, yet it answers as the second one of the generic screen.
  EXPECT_EQ(*answer.await_resume(), GenericPopupEvent::BUTTON_TWO);

  const auto chosen = Notices::Ask(BroadcastConfirmArgs{{.title = "GO?", .labels = {"", "GO LIVE"}}});
  Settle();
  EXPECT_EQ(ButtonTexts(), QStringList({"GO LIVE"}));
  Tap("GO LIVE");
  EXPECT_EQ(*chosen.await_resume(), "GO LIVE");

  // Pairs each screen with the record of another. The mismatch has to throw when the popup is
  // shown, before the screen could read fields that it was not given.
  for (const auto& [id, record] : {std::pair{Constants::POPUP_NAME_CHAT_LOCATION_NOTICE, Args::Of(GenericNoticeArgs{})},
                                   std::pair{Constants::POPUP_NAME_GENERIC_ACTION, Args::Of(BroadcastConfirmArgs{})}}) {
    EXPECT_THROW(ui->ShowPopup(id, false, record), std::logic_error) << id;
  }
}

}  // namespace
