/*
 * Loads one small widget at a time from inline QML, drives it by clicks, direct calls or passing
 * time, and reads the outcome from tints, opacities, texts and visibility. Get fetches a component
 * and Named finds an item by its objectName. PopupStage supplies the engine, the platform and the
 * popup manager, which the button and the page with a notch depend on. Timed checks sample between
 * steps, so their tolerances and step lengths belong to the durations of the widgets.
 */
#include "engine/widgets/arc.h"
#include "engine/widgets/panel.h"
#include "ui/animations/fades.h"
#include "ui/animations/tweenable_vertical_layout_group.h"
#include "ui/popup_stage.h"
#include "ui/widgets/colorizers.h"
#include "ui/widgets/generic_buttons.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/wall_page_counter.h"

namespace {

class SmallWidgets : public testing::Test, public PopupStage {
 protected:
  QQuickItem* Named(const QString& name) { return Objects::Find(name); }
};

// The lists differ in length on purpose. Two sprites meet one picture, so "share" is left over;
// one text meets two labels, so y keeps its own "kept".
TEST_F(SmallWidgets, GenericToggleFillsWhatItCanAndReportsItsTarget) {
  Load(R"(Toggle {
    id: root; visible: false
    GenericToggleWithImageTexts { toggle: root; images: [a]; textLabels: [x, y]; toggledObj: [x]; untoggledObj: [y] }
    Picture { id: a }
    Label { id: x; objectName: "x" }
    Label { id: y; objectName: "y"; text: "kept" }
  })");
  QStringList reports;
  // Set runs twice, yet one click gives the single report "1 2". The later callback and target
  // replace the earlier ones instead of adding to them.
  for (const int target : {1, 2}) {
    Get<GenericToggleWithImageTexts>()->Set(
        target, [&](bool on, int value) { reports << QString("%1 %2").arg(on).arg(value); }, {"add", "share"}, {"new"});
  }
  EXPECT_EQ(Get<Picture>()->GetSprite().Name(), "add");
  EXPECT_EQ(Get<Label>("x")->Text() + Get<Label>("y")->Text(), "newkept");
  Get<Toggle>()->Click();
  EXPECT_EQ(reports, QStringList{"1 2"});
  EXPECT_TRUE(Named("x")->isVisible() && !Named("y")->isVisible());
}

TEST_F(SmallWidgets, PageCounterFadesOutUnlessAnotherChangeStarts) {
  QQuickItem* label = Load("Label { id: l; WallPageCounter { canvasGroup: l; pagesText: l } }");
  auto* counter = Get<WallPageCounter>();
  counter->SetTotalPages(5);
  // Page indices start at 0 and the text at 1, so index 3 of 5 pages reads "4 / 5".
  counter->OnPageChangeEnd(3);
  EXPECT_EQ(Get<Label>()->Text(), "4 / 5");
  Step(0.9);
  // A change that starts 0.9 seconds after the last one ended calls off the fade, so the label is
  // still fully opaque a second later. Left alone, the fade is complete within 1.4 seconds.
  counter->OnPageChangeStart();
  Step(1);
  EXPECT_EQ(label->opacity(), 1);
  counter->OnPageChangeEnd(4);
  Step(1.4);
  EXPECT_EQ(label->opacity(), 0);
}

TEST_F(SmallWidgets, AButtonOpensItsPopupAndColoursItsCaptionWhilePressed) {
  QQuickItem* button = Load(R"(Button {
    width: 400; height: 400
    NewUIButtonStartPopup { popupId: "UI/V3GenericNotice" }
    UIBtnCaptionColorer { pressed: "red"; notPressed: "blue" }
    Label { objectName: "caption" }
  })");
  // The press is held so that the pressed colour can be read before Release brings back the other
  // one.
  Press(PointOf(button));
  EXPECT_EQ(Tint::Of(Named("caption")), QColor("red"));
  Release();
  EXPECT_EQ(Tint::Of(Named("caption")), QColor("blue"));
  // The popupId carries the folder "UI/", but the focus is reported without it.
  EXPECT_EQ(ui->FocusedUI(), "V3GenericNotice");
}

TEST_F(SmallWidgets, ColorizerRevertsToTheColoursFirstRecorded) {
  QQuickItem* label = Load("Label { id: l; color: 'blue'; ColorizeGraphicElements { elements: [l]; color: 'red' } }");
  auto* colorizer = Get<ColorizeGraphicElements>();
  // Reverting before anything was coloured must do no harm: the later Revert still has to find the
  // blue that the label started with.
  colorizer->Revert();
  colorizer->Colorize();
  EXPECT_EQ(Tint::Of(label), QColor("red"));
  colorizer->Revert();
  EXPECT_EQ(Tint::Of(label), QColor("blue"));
}

TEST_F(SmallWidgets, TabsShowOnePanelAndHandOnTheSelectionWhenRemoved) {
  Load(R"(Item {
    TabController { tabs: [one, two]; enabledColor: "red"; disabledColor: "gray" }
    Label { id: l; objectName: "one"; SingleTabController { id: one; isDefault: true; tabPanel: a; objectsToColor: [l] } }
    Item { objectName: "two"; SingleTabController { id: two; tabPanel: b } }
    Item { id: a; objectName: "a" }
    Item { id: b; objectName: "b" }
  })");
  EXPECT_TRUE(Named("a")->isVisible() && !Named("b")->isVisible());
  Get<SingleTabController>("two")->OnSelected();
  EXPECT_TRUE(!Named("a")->isVisible() && Named("b")->isVisible());
  EXPECT_EQ(Tint::Of(Named("one")), QColor("gray"));
  // Tab two is selected when it is removed, so the selection has to pass to tab one; otherwise no
  // panel would be showing. After one step its item is gone as well.
  Get<SingleTabController>("two")->RemoveMe();
  Step();
  EXPECT_TRUE(Named("a")->isVisible() && !Named("b")->isVisible() && !Named("two"));
}

TEST_F(SmallWidgets, KitTabsKeepOneSelectedWithItsPanelAndColours) {
  Load(R"(ColumnLayout {
    TabBar {
      tabs: [a.controller, b.controller]; enabledColor: "red"; disabledColor: "gray"
      Tab { id: a; objectName: "a"; text: "A"; isDefault: true; panel: pa }
      Tab { id: b; objectName: "b"; text: "B"; panel: pb }
    }
    Item { id: pa; objectName: "pa" }
    Item { id: pb; objectName: "pb" }
  })");
  Step();
  // Checks the tab's toggle, the other tab's toggle, the panel and the caption colour together.
  // The caption is reached through the tab's textLabel property because it has no objectName here.
  const auto shows = [&](const char* tab, const char* panel, const char* other) {
    const auto* label = Named(tab)->property("textLabel").value<QQuickItem*>();
    return Get<Toggle>(tab)->IsOn() && !Get<Toggle>(other)->IsOn() && Named(panel)->isVisible() &&
           Tint::Of(label) == QColor("red");
  };
  EXPECT_TRUE(shows("a", "pa", "b"));
  Get<Toggle>("b")->Click();
  EXPECT_TRUE(shows("b", "pb", "a") && !Named("pa")->isVisible());
  // A click on the selected tab must leave it on. If it switched off like a lone toggle, no tab
  // would be selected.
  Get<Toggle>("b")->Click();
  EXPECT_TRUE(shows("b", "pb", "a"));
}

TEST_F(SmallWidgets, TheKitsSpinnerFillsOneWayAndEmptiesTheOther) {
  Load("Spinner {}");
  auto* ring = Get<Arc>();
  QList<std::pair<double, bool>> seen;
  // Samples at 0.45, 0.9 and 1.35 seconds. The first two fall where the ring is filling and the
  // third where it is emptying, and the sweep direction has turned by then. Another duration in
  // the spinner may need other sample times.
  for (int step = 0; step < 3; ++step) {
    Step(0.45);
    seen << std::pair(ring->FillAmount(), ring->property("clockwise").toBool());
  }
  EXPECT_LT(seen[0].first, seen[1].first);
  EXPECT_GT(seen[1].first, seen[2].first);
  EXPECT_NE(seen[0].second, seen[2].second);
}

TEST_F(SmallWidgets, APageKeepsItsHeaderBelowANotch) {
  double tops[2];
  for (const bool notch : {false, true}) {
    platform.display.notch = notch;
    // The bool serves as the index: 0 without a notch, 1 with one. The page is loaded anew in both
    // rounds, after the display has been set, and the header must sit 75 units lower the second
    // time.
    tops[notch] = Load(R"(Page { title: "Places" })")->property("header").value<QQuickItem*>()->y();
  }
  EXPECT_EQ(tops[1] - tops[0], 75);
}

TEST_F(SmallWidgets, AFadeOfNoDurationStillRaisesBothEvents) {
  QQuickItem* panel = Load("Panel { FadeInOutImage {} }");
  auto* fade = Get<FadeInOutImage>();
  QString events;
  fade->OnBeginFadeOut.Subscribe(fade, [&] { events += "begin "; });
  fade->OnEndFadeOut.Subscribe(fade, [&] { events += "end"; });
  // No duration is set, so the fade has no time to run, but listeners that wait for the end must
  // still hear both events in order.
  fade->FadeOut();
  Step();
  EXPECT_EQ(events, "begin end");
  EXPECT_EQ(Tint::Of(panel).alpha(), 0);
  // The fade works on the alpha of the tint and leaves the item's opacity alone.
  EXPECT_EQ(panel->opacity(), 1);
}

TEST_F(SmallWidgets, LoadingRingFillsOneWayAndEmptiesTheOther) {
  Load("Arc { id: a; QuickLoadingIndicator { icon: a; fillDuration: 1; fillCurve: Easing.Linear } }");
  // At 0.5 seconds the ring is half full on its way up, and at 1.5 seconds half full on its way
  // down, with the direction reversed. The linear curve is what makes half the time equal half the
  // fill; 0.08 absorbs the frame steps.
  for (const bool clockwise : {false, true}) {
    Step(0.5);
    EXPECT_NEAR(Get<Arc>()->FillAmount(), 0.5, 0.08);
    EXPECT_EQ(Get<Arc>()->property("clockwise").toBool(), clockwise);
    Step(0.5);
  }
}

TEST_F(SmallWidgets, SkeletonsShimmerBetweenAQuarterAndFull) {
  Load("Skeleton { anchors.fill: parent }");
  List<double> opacities;
  // Thirty samples have to reach both ends of the shimmer. A frame need not land exactly on an
  // extreme, hence the tolerance of 0.05.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    opacities.push_back(Get<Panel>()->opacity());
  }
  EXPECT_NEAR(std::ranges::min(opacities), 0.25, 0.05);
  EXPECT_NEAR(std::ranges::max(opacities), 1, 0.05);
}

TEST_F(SmallWidgets, PaddingsRoundHalvesToEven) {
  QQuickItem* column = Load("Column { topPadding: 7; TweenableVerticalLayoutGroup {} Item { width: 1; height: 1 } }");
  auto* group = Get<TweenableVerticalLayoutGroup>();
  EXPECT_EQ(group->TopPadding(), 7);
  group->SetTopPadding(12.5);
  // The height is the rounded padding plus the item's 1: 12.5 goes to 12 and gives 13, while 13.5
  // goes to 14 and gives 15. Rounding halves up would give 14 here.
  EXPECT_EQ(column->height(), 13);
  group->SetTopPadding(13.5);
  EXPECT_EQ(column->height(), 15);
}

}  // namespace
