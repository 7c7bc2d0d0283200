// The loop that runs by itself, in real time: it sleeps while nothing needs a frame, wakes on time for a wait, and at
// once for what comes from outside.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "engine/async/promise.h"
#include "engine/async/waits.h"
#include "engine/scene/component.h"
#include "engine/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"
#include "support/stage.h"

namespace {

/// Updates in every frame, and asks for frames only while `asking`.
struct Follower : Component {
  void Update() override { ++updates; }
  bool AsksForFrames() const override { return asking; }

  bool asking = false;
  int updates = 0;
};

Task NoteWhenDue(double seconds, const QElapsedTimer* clock, qint64* at) {
  co_await Seconds(seconds);
  *at = clock->elapsed();
}

Task Poll(int* polls) {
  for (;;) {
    co_await ScreenPoll(0.1);
    ++*polls;
  }
}

struct FrameLoop : testing::Test {
  FrameLoop() {
    stage.engine.RunLoop(60);
    FramesIn(0.1);  // the first frames start what the scene holds
  }

  /// Lets the loop run by itself for this long, and gives the number of frames that it made.
  static qint64 FramesIn(double seconds) {
    const qint64 before = Time::Frame();
    QEventLoop events;
    QTimer::singleShot(qRound(seconds * 1000), &events, &QEventLoop::quit);
    events.exec();
    return Time::Frame() - before;
  }

  Stage stage;
  QQuickItem* item = stage.Load("Item { width: 100; height: 100 }");
  Follower* follower = AddComponent<Follower>(item);
};

TEST_F(FrameLoop, SleepsAtRestAndWakesOnTimeForAWait) {
  EXPECT_EQ(FramesIn(0.3), 0);
  QElapsedTimer clock;
  clock.start();
  qint64 dueAt = -1;
  follower->Run(NoteWhenDue(0.25, &clock, &dueAt));
  const double before = Time::Elapsed();
  EXPECT_LE(FramesIn(0.5), 3);
  EXPECT_GE(dueAt, 250);
  EXPECT_LT(dueAt, 450);
  // The time asleep counts on the clock, which stands still from the last frame on.
  EXPECT_NEAR(Time::Elapsed() - before, dueAt / 1000.0, 0.05);
}

TEST_F(FrameLoop, RunsWhileABehaviourAsksOrAPointerIsDownAndUpdatesInEveryFrame) {
  follower->asking = true;
  RequestFrame();
  EXPECT_GE(FramesIn(0.3), 6);
  follower->asking = false;
  FramesIn(0.05);
  EXPECT_EQ(FramesIn(0.3), 0);
  stage.Press(stage.Centre());
  EXPECT_GE(FramesIn(0.3), 6);
  stage.Release();
  FramesIn(0.05);
  EXPECT_EQ(FramesIn(0.3), 0);
  const int updates = follower->updates;
  Tweens::Fade(item, 0.5, 0.2);
  const qint64 tweening = FramesIn(0.4);
  EXPECT_GE(tweening, 4);
  EXPECT_EQ(follower->updates - updates, tweening);
}

TEST_F(FrameLoop, ABehaviourWhoseObjectShowsNothingAsksForNoFrames) {
  QQuickItem* clipped = stage.Load("Item { width: 200; height: 200; clip: true }");
  QQuickItem* faded = stage.Load("Item { width: 200; height: 200 }");
  item->setParentItem(clipped);
  follower->asking = true;
  FramesIn(0.05);
  const std::pair<const char*, std::function<void(bool)>> hiders[] = {
      {"transparent", [&](bool hide) { item->setOpacity(hide ? 0 : 1); }},
      {"under a transparent ancestor", [&](bool hide) { faded->setOpacity(hide ? 0 : 1); }},
      {"outside the clip", [&](bool hide) { item->setX(hide ? 250 : 50); }},
      {"outside the window", [&](bool hide) { clipped->setY(hide ? -5000 : 0); }},
      {"inactive", [&](bool hide) { Objects::SetActive(item, !hide); }},
  };
  clipped->setParentItem(faded);
  for (const auto& [name, hide] : hiders) {
    EXPECT_TRUE(stage.engine.NeedsFrame()) << "before " << name;
    hide(true);
    EXPECT_FALSE(stage.engine.NeedsFrame()) << name;
    hide(false);
    FramesIn(0.05);
  }
}

TEST_F(FrameLoop, AnObjectThatAnOpaqueOneAboveItHidesAsksForNoFrames) {
  item->setY(200);
  follower->asking = true;
  const std::pair<const char*, bool> covers[] = {
      {"Rectangle { anchors.fill: parent; color: 'white' }", true},
      {"Panel { anchors.fill: parent; radius: 20; color: 'black' }", true},
      {"Item { anchors.fill: parent; Item { width: parent.width; height: 350; Rectangle { anchors.fill: parent } } }",
       true},
      {"Rectangle { width: parent.width; height: 250 }", false},
      {"Rectangle { anchors.fill: parent; color: '#80ffffff' }", false},
      {"Rectangle { anchors.fill: parent; opacity: 0.99 }", false},
      {"Rectangle { anchors.fill: parent; z: -1 }", false},
      {"Panel { anchors.fill: parent; color: 'white'; endColor: 'black' }", true},
      {"Panel { anchors.fill: parent; color: 'white'; endColor: 'transparent' }", false},
  };
  for (const auto& [qml, hides] : covers) {
    QQuickItem* cover = stage.Load(qml);
    EXPECT_EQ(Objects::IsCovered(item), hides) << qml;
    EXPECT_EQ(stage.engine.NeedsFrame(), !hides) << qml;
    Objects::Remove(cover);
    stage.Step();
    EXPECT_TRUE(stage.engine.NeedsFrame()) << "after " << qml;
  }
  // One without a size is covered where all that its children hold is.
  QQuickItem* holder = stage.Load("Item { y: 200; Item { width: 100; height: 100 } }");
  QQuickItem* band = stage.Load("Rectangle { y: 150; width: parent.width; height: 200 }");
  EXPECT_TRUE(Objects::IsCovered(holder));
  band->setY(250);
  stage.Step();
  EXPECT_FALSE(Objects::IsCovered(holder));
  // And it lies where they do, so that a pin beyond the window is not shown.
  EXPECT_TRUE(Objects::IsShown(holder));
  holder->setX(-5000);
  EXPECT_FALSE(Objects::IsShown(holder));
  holder->setX(0);
  // What covers an object does not cover what the object holds above it.
  QQuickItem* ground = stage.Load("Rectangle { anchors.fill: parent }");
  item->setParentItem(ground);
  stage.Step();
  EXPECT_TRUE(stage.engine.NeedsFrame());
}

TEST_F(FrameLoop, ATweenOfACoveredObjectAsksForNoFramesButKeepsTimeAndEndsOnTime) {
  QQuickItem* cover = stage.Load("Rectangle { anchors.fill: parent }");
  FramesIn(0.1);
  double value = 0;
  bool ended = false;
  const auto apply = [&](double now) { value = now; };
  Tweens::Value(item, 0, 1, 0.3, apply).SetEase(Ease::Linear).OnComplete(item, [&] { ended = true; });
  EXPECT_LE(FramesIn(0.2), 2);
  EXPECT_FALSE(ended);
  EXPECT_LE(FramesIn(0.3), 2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(value, 1);
  // Nothing follows the end of this one, so its end wakes nothing.
  Tweens::Value(item, 0, 1, 0.2, apply);
  EXPECT_LE(FramesIn(0.5), 1);

  Tweens::Value(item, 0, 1, 1, apply).SetEase(Ease::Linear);
  EXPECT_LE(FramesIn(0.5), 2);
  Objects::SetActive(cover, false);
  RequestFrame();
  EXPECT_GE(FramesIn(0.05), 1);
  EXPECT_NEAR(value, 0.5, 0.1);

  FramesIn(0.6);

  // A cover that comes over a running one stops its frames within a short while, and it still ends on time.
  ended = false;
  Tweens::Value(item, 0, 1, 1.2, apply).SetEase(Ease::Linear).OnComplete(item, [&] { ended = true; });
  EXPECT_GE(FramesIn(0.2), 4);
  Objects::SetActive(cover, true);
  FramesIn(TweenState::UNCOVERED_SECONDS + 0.05);
  EXPECT_LE(FramesIn(0.3), 1);
  EXPECT_FALSE(ended);
  FramesIn(0.6);
  EXPECT_TRUE(ended);
  EXPECT_EQ(value, 1);
}

TEST_F(FrameLoop, APollOfTheScreenWakesTheLoopOnlyAfterAFrameHasCome) {
  follower->asking = true;
  RequestFrame();
  int polls = 0;
  follower->Run(Poll(&polls));
  EXPECT_GE(FramesIn(0.35), 6);
  EXPECT_GE(polls, 2);
  follower->asking = false;
  FramesIn(0.2);
  const int before = polls;
  EXPECT_EQ(FramesIn(0.4), 0);
  EXPECT_EQ(polls, before);
  RequestFrame();
  EXPECT_LE(FramesIn(0.4), 3);
  EXPECT_EQ(polls, before + 1);
}

TEST_F(FrameLoop, WakesAtOnceForInputATweenAnEnabledBehaviourAndAnAnswer) {
  const std::pair<const char*, std::function<void()>> wakers[] = {
      {"a click",
       [&] {
         stage.Press(stage.Centre());
         stage.Release();
       }},
      {"a tween", [&] { Tweens::Fade(item, 0.5, 0.1); }},
      {"an enabled behaviour", [&] { follower->SetHooksEnabled(true); }},
      {"an answer", [] { Promise<int>().Resolve(1); }},
  };
  follower->SetHooksEnabled(false);
  for (const auto& [name, wake] : wakers) {
    FramesIn(0.2);
    ASSERT_EQ(FramesIn(0.1), 0) << "asleep before " << name;
    wake();
    EXPECT_GE(FramesIn(0.05), 1) << name;
  }
}

TEST_F(FrameLoop, ATweenContentWithFewerFramesSpacesThemOutUntilSomethingElseNeedsMore) {
  const Tween slow = Tweens::Fade(item, 0, 0.5).SetFrameRate(20);
  const qint64 spaced = FramesIn(0.3);
  EXPECT_GE(spaced, 4);
  EXPECT_LE(spaced, 8);
  stage.Press(stage.Centre());
  EXPECT_GE(FramesIn(0.15), 6);
  stage.Release();
  FramesIn(0.2);
  EXPECT_FALSE(slow.IsActive());
  EXPECT_EQ(item->opacity(), 0);
}

TEST_F(FrameLoop, AFrameDueAsTheWindowShowsTheLastGoesBeforeWhatWaitsInTheQueue) {
  follower->asking = true;
  RequestFrame();
  FramesIn(0.05);
  QThread::msleep(40);  // the next frame falls due meanwhile
  const qint64 before = Time::Frame();
  qint64 handledIn = -1;
  QMetaObject::invokeMethod(
      qApp, [&] { handledIn = Time::Frame(); }, Qt::QueuedConnection);
  Q_EMIT stage.engine.Window().frameSwapped();
  FramesIn(0.01);
  EXPECT_EQ(handledIn, before + 1);
}

TEST_F(FrameLoop, TheFrameAfterASleepIsAnOrdinaryOne) {
  FramesIn(0.4);
  double firstDelta = -1;
  Tweens::Fade(item, 0, 0.3).OnUpdate(item, [&] {
    if (firstDelta < 0) firstDelta = Time::Delta();
  });
  while (firstDelta < 0) FramesIn(0.01);
  EXPECT_LT(firstDelta, 0.1);
  EXPECT_GT(item->opacity(), 0.6);
}

}  // namespace
