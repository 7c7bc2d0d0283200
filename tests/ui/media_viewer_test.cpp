/*
 * Opens the fullscreen picture viewer over three stub sources on a screen of 1080 by 2436 and
 * checks paging, zooming and closing through touch input. Each source offers a small red preview
 * and the address of a larger blue picture, so the colour at the centre tells which of them is on
 * screen. What the viewer reports to its opener is collected as strings and compared at the end of
 * a gesture. Pointer y grows upwards, so a downward drag subtracts from y.
 */
#include "core/helpers/popup_paths.h"
#include "core/screens/records/ui_screens.h"
#include "support/media_stage.h"
#include "ui/video/video_player.h"
#include "ui/viewer/fullscreen_viewer_popup.h"
#include "ui/viewer/zoom_view.h"

namespace {

struct View : QObject, IPreviewSource {
  PreviewContent GetPreviewContent() const override { return content; }

  PreviewContent content;
};

// Writes down the page index when an event carries one and the event's name otherwise, so a visit
// reads like "2", "DeleteMe".
struct Opener : QObject, ICustomEventListener {
  void OnEvent(QObject*, const QString& name, const Arg& args) override {
    const auto page = args.Get<FullScreenImageSelectionArgs>();
    heard << (page ? QString::number(page->imageIndex) : name);
  }

  QStringList heard;
};

class MediaViewer : public testing::Test, protected MediaStage {
 protected:
  MediaViewer() {
    for (View& view : views) view.content = {.texture = Plain({100, 100}), .url = url};
  }

  void Open(int tapped, QQuickItem* sender = nullptr) {
    FullscreenViewerPopup::ShowFor({&views[0], &views[1], &views[2]}, &views[tapped], sender, &opener);
    Settle();
  }
  bool IsOpen() const { return ui->PopupIsOpened(Constants::POPUP_NAME_POPUP_FULLSCREEN_VIEWER); }
  void SwipeLeft() { Drag({900, 1200}, {100, 1200}); }
  // The pause separates the two taps: the default counts as a double tap, while 0.5 makes them two
  // single ones.
  void TapTwice(QPointF point, double pause = 0.1) {
    Tap(point, pause);
    Tap(point);
  }
  RectTransform Zoomed(int page) const { return All<ZoomView>()[page]->Image(); }

  const QString url = Serve("full", Png({800, 800}, Qt::blue));
  std::array<View, 3> views;
  Opener opener;
};

TEST_F(MediaViewer, StartsOnTheTappedViewAndReportsPagesAndItsEnd) {
  Open(1);
  EXPECT_TRUE(Sees("2 / 3"));
  SwipeLeft();
  Back();
  // The label counts pages from 1 and the events from 0, so swiping on from "2 / 3" reports 2.
  EXPECT_EQ(opener.heard, (QStringList{"2", "DeleteMe"}));
  EXPECT_FALSE(IsOpen());
}

TEST_F(MediaViewer, BringsBackOnlyAWallThatItCoveredItself) {
  UIPopupBase* wall = ui->ShowPopup(Constants::POPUP_NAME_GENERIC_POPUP_V3);
  wall->Item()->setObjectName(Constants::POPUP_NAME_WALLPANEL_V2);
  ui->ShowPopup(Constants::POPUP_NAME_GENERIC_POPUP_V3);
  // A wall that was already hidden when the viewer opened must stay hidden after it closes, so
  // both starting states are tried.
  for (const bool active : {true, false}) {
    wall->SetActive(active);
    Open(0);
    EXPECT_FALSE(wall->IsActive());
    Back();
    EXPECT_EQ(wall->IsActive(), active);
  }
}

TEST_F(MediaViewer, ADoubleTapZoomsToFullResolutionAndDragsThenPan) {
  Open(0);
  TapTwice(Centre(), 0.5);
  EXPECT_EQ(Zoomed(0).Scale(), 1);

  TapTwice(Centre());
  // The square picture is fitted to the width of 1080; this factor makes it as high as the screen.
  EXPECT_NEAR(Zoomed(0).Scale(), 2436.0 / 1080, 1e-6);
  EXPECT_EQ(ColorAt(Centre()), "blue");
  EXPECT_EQ(http.Count("full"), 1);
  SwipeLeft();
  // At 2436 wide the picture hangs over by 678 on each side, so the swipe has room to pan and must
  // not turn the page.
  EXPECT_LT(Zoomed(0).AnchoredPosition().x(), -600);
  EXPECT_TRUE(opener.heard.isEmpty());

  // Zooms out again, after which the same swipe turns pages.
  TapTwice(Centre());
  SwipeLeft();
  Drag({100, 1200}, {900, 1200});
  EXPECT_EQ(opener.heard, (QStringList{"1", "0"}));
  EXPECT_EQ(ColorAt(Centre()), "red");
}

TEST_F(MediaViewer, APinchZoomsAndNeverBelowTheWholePicture) {
  using enum QEventPoint::State;
  Open(0);
  Touch({{Pressed, {540, 1000}}, {Pressed, {540, 1400}}});
  Touch({{Updated, {540, 1000}}, {Updated, {540, 1832}}});
  // The fingers go from 400 to 832 apart. The scale grows by 0.5 for the added 432 and does not
  // follow the ratio of the distances, which would be 2.08.
  EXPECT_NEAR(Zoomed(0).Scale(), 1.5, 1e-6);
  Touch({{Updated, {540, 1000}}, {Updated, {540, 1100}}});
  Touch({{Released, {540, 1000}}, {Released, {540, 1100}}});
  Settle();
  // Pinching closer than at the start would give less than 1, so the picture has to return to its
  // whole size.
  EXPECT_EQ(Zoomed(0).Scale(), 1);
  EXPECT_TRUE(IsOpen());
}

TEST_F(MediaViewer, OnlyALongDownwardDragCloses) {
  for (QQuickItem* sender : {Load("Item { width: 300; height: 300 }"), static_cast<QQuickItem*>(nullptr)}) {
    Open(0, sender);
    Drag(Centre(), Centre() + QPointF(0, 400));
    // 98 down falls back to the centre and 102 closes, so the limit lies between them. The 400
    // upwards before it must do nothing.
    Drag(Centre(), Centre() - QPointF(0, 98));
    EXPECT_EQ(Zoomed(0).ScreenPosition(), Centre());
    Drag(Centre(), Centre() - QPointF(0, 102), 0.3, 1);
    EXPECT_FALSE(IsOpen());
  }
  EXPECT_EQ(opener.heard, (QStringList{"DeleteMe", "DeleteMe"}));
}

TEST_F(MediaViewer, ClosesAfterTheViewAndTheScreenThatOpenedItAreGone) {
  QQuickItem* sender = Load("Item { width: 300; height: 300 }");
  auto* gone = new Opener;
  FullscreenViewerPopup::ShowFor({&views[0], &views[1], &views[2]}, &views[0], sender, gone);
  Settle();
  // The popup was given both the listener and the sender; closing must neither notify the one nor
  // need the other.
  delete gone;
  Objects::Remove(sender);
  Step();
  Drag(Centre(), Centre() - QPointF(0, 102), 0.3, 1);
  EXPECT_FALSE(IsOpen());
}

TEST_F(MediaViewer, AVideoStopsAndFallsSilentWhenItsPageLeaves) {
  Load("Item { VideoPlayer {} }");
  // The player lives in an item outside the viewer, so it would go on playing if the page did not
  // stop it.
  auto* player = Get<VideoPlayer>();
  views[0].content = {.kind = PreviewContent::Kind::Video, .player = player};
  Open(0);
  Tap("Play or stop");
  EXPECT_TRUE(player->IsPlaying());
  SwipeLeft();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(player->IsMuted());
}

TEST_F(MediaViewer, ThePreviewPopupZoomsTowardsTheTap) {
  ui->Open(PreviewImageArgs{.image = Plain({1080, 1218})});
  Settle();
  TapTwice(Centre() + QPointF(400, 0));
  EXPECT_EQ(Zoomed(0).Scale(), 2);
  // The tapped point lies 400 from the centre, 800 once doubled, so the picture moves 800 back to
  // bring it to the middle.
  EXPECT_EQ(Zoomed(0).AnchoredPosition(), QPointF(-800, 0));
  TapTwice(Centre());
  EXPECT_EQ(Zoomed(0).Scale(), 1);
  EXPECT_EQ(Zoomed(0).ScreenPosition(), Centre());
  Tap("Back");
  EXPECT_TRUE(All<ZoomView>().empty());
}

}  // namespace
