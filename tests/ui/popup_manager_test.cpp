/*
 * Drives the popup manager on a bare stage and checks its stack, its focus reports and its
 * overlays. Push opens a notice and settles it, so a test starts with that notice at rest; Step
 * and Back then move time or send the back key. Both pushed notices share the id NOTICE, which is
 * why the checks compare popup pointers rather than ids. Focus is reported through onChangeFocus,
 * and what it holds depends on whether a closing has had time to finish.
 */
#include "core/screens/notices.h"
#include "ui/popup_stage.h"

namespace {

constexpr char ACTION[] = "V2GenericAction";
/// Where the overlays lie: 100 units past the screen on every side.
QRectF Overhanging() { return Screen::Bounds().adjusted(-100, -100, 100, 100); }

class PopupManager : public testing::Test, public PopupStage {};

TEST_F(PopupManager, StacksFindsAndReportsFocus) {
  QStringList focus;
  ui->onChangeFocus.Subscribe(ui, [&](const QString& id) { focus << id; });
  UIPopupBase* lower = Push("Lower");
  UIPopupBase* upper = Push("Upper");
  // With true as the second argument, the call hands back the lower of the two open notices and
  // leaves the upper one current.
  EXPECT_EQ(ui->Open(ButtonNoticeArgs{.title = "Ignored"}, true), lower);
  EXPECT_EQ(ui->CurrentPopup(), upper);
  EXPECT_EQ(ui->ShowPopup("Missing"), nullptr);
  EXPECT_TRUE(log.Contains("Cannot find popup with id = Missing"));
  // ACTION does open and take the focus, but it cannot be had as an IButtonNotice, so the result
  // is null. A null here does not mean that nothing opened.
  EXPECT_EQ(ui->ShowModalPopup<IButtonNotice>(ACTION), nullptr);
  EXPECT_EQ(ui->FocusedUI(), ACTION);

  int closings = 0;
  ui->CurrentPopup()->OnClosePopup.Subscribe(ui, [&] { ++closings; });
  ui->ClosePopup(ACTION);
  // The second call meets a popup that is already closing and must not raise OnClosePopup again.
  // The focus also stays on ACTION until the closing has settled.
  ui->ClosePopup(ACTION);
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(ui->FocusedUI(), ACTION);
  Settle();
  // Requests are reported even if nothing new opens: two pushes and the reused notice give NOTICE
  // three times, then come the missing id and ACTION. The last NOTICE is the focus falling back
  // after the close.
  EXPECT_EQ(focus, QStringList({NOTICE, NOTICE, NOTICE, "Missing", ACTION, NOTICE}));

  // A detached popup takes the focus without joining the stack, so PopupIsOpened does not find it.
  ui->ShowDetachedPopup(ACTION);
  EXPECT_FALSE(ui->PopupIsOpened(ACTION));
  ui->CloseAllOpenedPopups(true);
  Step();
  EXPECT_TRUE(ui->FocusedUI().isNull());
}

// Its ID is neither NOTICE nor ACTION, so passing it along with either id is a mismatch and must
// throw before a screen opens.
struct WallArgs {
  static constexpr auto ID = "V2WallPanel";
};

TEST_F(PopupManager, ARecordOpensOnlyItsOwnScreen) {
  EXPECT_THROW(ui->ShowPopup(NOTICE, false, Args::Of(WallArgs{})), std::logic_error);
  EXPECT_THROW(ui->ShowDetachedPopup(ACTION, Args::Of(WallArgs{})), std::logic_error);
  EXPECT_FALSE(ui->PopupIsOpened(NOTICE));
}

TEST_F(PopupManager, RevivesAHiddenPopupWithoutSettingItUpAgain) {
  UIPopupBase* kept = Push("Kept");
  EXPECT_TRUE(ui->HidePopup(NOTICE));
  EXPECT_FALSE(ui->HidePopup(NOTICE));
  EXPECT_TRUE(ui->PopupIsHidden(NOTICE));
  EXPECT_FALSE(Sees("Kept"));
  ui->ShowPopup(ACTION);
  // The hidden notice lies under ACTION. Opening its id again brings the same object to the top,
  // and the title "Other" is not applied: the text seen is still "Kept".
  EXPECT_EQ(ui->Open(ButtonNoticeArgs{.title = "Other"}), kept);
  EXPECT_EQ(ui->CurrentPopup(), kept);
  EXPECT_TRUE(Sees("Kept"));
}

TEST_F(PopupManager, ScreensHiddenByAnimationStayStackedAndComeBack) {
  UIPopupBase* lower = Push("Lower");
  UIPopupBase* upper = Push("Upper");
  ui->HideAllOpenedPopups();
  Settle();
  // Called with false, this leaves the hidden screens on the stack: upper remains current although
  // it is inactive.
  ui->CloseAllOpenedPopups(false);
  Settle();
  ASSERT_EQ(ui->CurrentPopup(), upper);
  EXPECT_FALSE(upper->IsActive());

  ui->ShowMessage("Saved");
  Step(3.3);
  EXPECT_TRUE(upper->IsActive() && !upper->IsHidden());
  EXPECT_FALSE(lower->IsActive());

  ui->CloseAllOpenedPopupsExceptHome(true, false);
  Step();
  EXPECT_EQ(ui->FindOpenedPopup(NOTICE), upper);
  ui->HideAllOpenedPopups();
  Settle();
  EXPECT_EQ(ui->CurrentPopup(), nullptr);
}

TEST_F(PopupManager, OverlappingGuardsHoldTheLoadingIconAndTheBackKey) {
  Push("Screen");
  auto first = ui->Busy();
  auto second = ui->Busy();
  // Guards overlap, so the lock lasts until both are released, and Back leaves the notice open
  // until then.
  first.Release();
  Back();
  EXPECT_TRUE(ui->IsLockedUI() && ui->PopupIsOpened(NOTICE));
  second.Release();
  Back();
  EXPECT_FALSE(ui->IsLockedUI() || ui->PopupIsOpened(NOTICE));

  ui->ShowLoadingIcon(true);
  ui->ShowLoadingIcon(true);
  // ShowLoadingIcon does not count its calls: one false undoes two trues.
  ui->ShowLoadingIcon(false);
  EXPECT_FALSE(ui->IsLockedUI());
}

TEST_F(PopupManager, UploadingIndicatorKeepsItsFirstCancelButton) {
  int cancels = 0;
  auto uploading = ui->Uploading([&] { ++cancels; });
  // The indicator is already up with a cancel callback. Showing it again with false must not take
  // that button away, whereas the fresh one further down has none.
  EXPECT_NE(ui->ShowUploadingIcon(true, false), nullptr);
  Tap("Cancel");
  EXPECT_EQ(cancels, 1);
  uploading.Release();
  EXPECT_FALSE(Sees("Uploading…"));

  ui->ShowUploadingIcon(true, false);
  Step();
  EXPECT_TRUE(Sees("Uploading…"));
  EXPECT_EQ(RectTransform(Find("UploadingPopup")).ScreenRect(), Overhanging());
  EXPECT_FALSE(Sees("Cancel"));
  EXPECT_EQ(ui->ShowUploadingIcon(false), nullptr);
}

TEST_F(PopupManager, LoadingCityEndsByAskingForTheHomeScreenOnce) {
  QStringList asked;
  ui->onChangeFocus.Subscribe(ui, [&](const QString& id) {
    asked << id;
    engine.Quit();  // the home screen needs the whole app
  });
  ui->ShowLoadingCity(true);
  // A repeated call must not ask for the home screen a second time. The cover is still there after
  // 1.9 seconds and gone by 2.2.
  ui->ShowLoadingCity(true);
  Step(1.9);
  EXPECT_TRUE(Sees("LoadingCity"));
  EXPECT_EQ(RectTransform(Find("LoadingCity")).ScreenRect(), Overhanging());
  Step(0.3);
  EXPECT_FALSE(Sees("LoadingCity"));
  EXPECT_EQ(asked, QStringList{"V3HomePanel"});
  EXPECT_EQ(ui->ShowPopup(NOTICE), nullptr);
}

TEST_F(PopupManager, ToastsLeaveByThemselvesAndNeverTakeTheBackKey) {
  Push("Screen");
  ui->ShowWarning("Offline", 5);
  // Back closes the screen beneath and leaves the warning up, which then lasts out its 5 seconds:
  // seen at 4.7, gone a second later.
  Back();
  EXPECT_EQ(ui->CurrentPopup(), nullptr);
  Step(4.7);
  EXPECT_TRUE(Sees("Offline"));
  Step(1);
  EXPECT_FALSE(Sees("Offline"));

  int clicks = 0;
  ui->ShowClickablePopup("Open it", [&] { ++clicks; });
  Settle();
  // Two taps in quick succession must run the callback once.
  Tap("Open it", FRAME);
  Tap("Open it");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Sees("Open it"));
}

}  // namespace
