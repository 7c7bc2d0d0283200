/*
 * Checks which callout the tooltip bubble picks, where its arrow points, when it can be hidden and
 * how its countdown ends. Callouts come from a Profile whose shown flag ends a run, while those
 * already seen are kept in UserSettings through preferences in a temporary folder. CheckForToolTip
 * goes through both; Show and Hide act on the bubble directly.
 */
#include <QTemporaryDir>

#include "core/storage/user_settings.h"
#include "platform/desktop/storage/file_preferences.h"
#include "support/stage.h"
#include "ui/tooltip/tool_tip_bubble.h"

namespace {

using enum CalloutItemType;

// DisableToolTips only sets the flag, so a test starts a new run by clearing shown.
struct Profile : ICalloutSource {
  List<Ref<CalloutItem>> Callouts() const override { return callouts; }
  bool IsToolTipShown() const override { return shown; }
  void DisableToolTips() override { shown = true; }

  List<Ref<CalloutItem>> callouts;
  bool shown = false;
};

// The start lies as far behind now as the end lies ahead, so half of the time has gone by. With -1
// the end was a second ago and the callout is over.
CalloutItem Callout(CalloutItemType type, const QString& title, int secondsLeft = 3600, bool enabled = true) {
  return {.version = 1,
          .title = title,
          .enabled = enabled,
          .countDownEnabled = true,
          .countdownStartUtc = Time::Now().addSecs(-secondsLeft),
          .countdownEndUtc = Time::Now().addSecs(secondsLeft),
          .calloutType = type};
}

class ToolTip : public testing::Test, public Stage {
 protected:
  ToolTip() {
    engine.Services().Bind<IPreferences>(&preferences);
    Load(R"(Item {
      anchors.fill: parent
      Item { id: control; objectName: "control"; x: 250; y: 2200; width: 100; height: 100 }
      ToolTip { anchors.fill: parent; targets: [control, control, control] }
    })");
    bubble = Get<ToolTipBubble>();
  }

  // Must stay above preferences, which takes its path from the folder while members are built in
  // this order and is destroyed before it.
  QTemporaryDir folder;
  FilePreferences preferences{folder.filePath("preferences.json")};
  ToolTipBubble* bubble;
};

TEST_F(ToolTip, PicksOneUnseenLiveCalloutPerRun) {
  Profile profile;
  for (const CalloutItem& item :
       {Callout(PostDropOnMap, "Elsewhere"), Callout(PlusIcon, "Off", 3600, false), Callout(PlusIcon, "Over", -1),
        Callout(ProfileButton, "First"), Callout(FriendConversationsIcon, "Second")}) {
    profile.callouts.push_back(MakeRef(item));
  }
  for (const char* title : {"First", "Second"}) {
    profile.shown = false;
    // The first three callouts drop out: one is for another place, one is disabled and one is
    // over. The first check shows a callout and the repeated one adds none, so two runs leave two
    // entries in the history.
    bubble->CheckForToolTip(&profile);
    bubble->CheckForToolTip(&profile);
    Settle();
    EXPECT_TRUE(Sees(title));
  }
  EXPECT_EQ(LocalStorage::Read<UserSettings>().tooltipHistory.Count(), 2);
}

TEST_F(ToolTip, PointsAtItsControlAndHidesOnlyOnceGrown) {
  bubble->Show(Callout(HighlightingShareButton, "Without a target"));
  bubble->Show(Callout(PlusIcon, "Post"));
  Step(0.1);
  // The control starts at x 250 and is 100 wide, so its centre is at 300.
  EXPECT_NEAR(RectTransform(Objects::Find("arrow")).ScreenPosition().x(), 300, 1);
  // Only 0.1 seconds in, the bubble is still growing and ignores the call. Once settled, Hide
  // takes effect on IsShown at once, though the text stays visible until the bubble has gone.
  bubble->Hide();
  Settle();
  EXPECT_TRUE(bubble->IsShown());

  bubble->Hide();
  EXPECT_FALSE(bubble->IsShown());
  EXPECT_TRUE(Sees("Post"));
  Settle();
  EXPECT_FALSE(Sees("Post"));
}

TEST_F(ToolTip, CountdownRunsOut) {
  Load(R"(Item {
    objectName: "clock"
    ReminderCountdownController { countdownText: label; countdownFilledImage: gauge }
    Label { id: label }
    Arc { id: gauge }
  })");
  auto* countdown = Get<ReminderCountdownController>("clock");
  bool ended = false;
  countdown->OnCountdownEnded.Subscribe(countdown, [&] { ended = true; });
  // The extra minute keeps the time left above five hours while the test runs, and one unit means
  // that the minute is not shown.
  countdown->SetCountdownData(Callout(PlusIcon, "", 5 * 3600 + 60),
                              ReminderCountdownController::CountdownFormat::LongOneUnit);
  EXPECT_EQ(Get<Label>("clock")->Text(), "5 Hours Remaining");
  EXPECT_NEAR(Get<Arc>("clock")->FillAmount(), 0.5, 0.01);

  countdown->SetCountdownData(Callout(PlusIcon, "", 2), ReminderCountdownController::CountdownFormat::Short);
  // The 2 second countdown has ended well within this step; both the label and the gauge are then
  // switched off.
  Step(3.2);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Get<Label>("clock")->IsActive() || Get<Arc>("clock")->IsActive());
}

}  // namespace
