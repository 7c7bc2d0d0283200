/*
 * Checks what becomes of hooks, routines, tasks, timers, tweens and event handlers when their
 * owner is switched off or destroyed, and how argument lists and QML templates behave. Most tests
 * share a fixture with one loaded item and a component on it. They advance time through the stage,
 * then compare counters or a text trace with the expected order. The coroutines near the top count
 * steps through pointers, so a test sees how far each one got after it has ended.
 */
#include <QElapsedTimer>
#include <QThread>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "support/stage.h"

namespace {

/// Notes its hooks.
struct Probe : Component {
  void OnEnabled() override { *trace += "enabled "; }
  void OnStarted() override { *trace += "started "; }
  void OnDisabled() override { *trace += "disabled "; }
  // Tells whether the item still hangs in the tree when the hook runs; "torn" would mean that its
  // parent went first.
  void OnDestroyed() override { *trace += Item()->parentItem() ? "destroyed " : "torn "; }

  // Shared, so that a test holding a copy can still read the notes after the component is gone.
  std::shared_ptr<QString> trace = std::make_shared<QString>();
};

struct Lifetime : testing::Test {
  Stage stage;
  QQuickItem* item = stage.Load("Item { width: 100; height: 100 }");
  Probe* probe = AddComponent<Probe>(item);
  int steps = 0;
};

Task CountEverySecond(int* steps) {
  for (;;) {
    // Counts before it waits, so one second of running gives two steps: one at the start and one
    // after the wait.
    ++*steps;
    co_await Seconds(1);
  }
}

// The dereference turns a promise without a value into an exception, which then passes on to
// whoever awaits this.
Async<int> ValueOf(Promise<int> promise) { co_return *co_await promise; }

Task HoldWhileWaiting(Promise<int> promise, int* held, int* received) {
  // The guard takes the count back however the coroutine ends: by finishing, by an exception or by
  // being dropped in mid-wait.
  const ScopeGuard guard([held] { --*held; });
  ++*held;
  *received = co_await ValueOf(promise);
}

Task StopAfterAFrame(Routine* self, int* steps) {
  co_await NextFrame();
  self->Stop();
  // Still runs, because stopping takes effect only at the next wait; the second increment is out
  // of reach.
  ++*steps;
  co_await NextFrame();
  ++*steps;
}

TEST_F(Lifetime, HooksFollowActivationAndDestructionWaitsForTheEndOfTheFrame) {
  const auto trace = probe->trace;
  stage.Step();
  probe->SetActive(false);
  probe->SetActive(true);
  Objects::Destroy(item);
  // The second call must add nothing: the trace ends with a single pair of "disabled destroyed".
  Objects::Destroy(item);
  EXPECT_EQ(*trace, "enabled started disabled enabled ");
  stage.Step();
  EXPECT_EQ(*trace, "enabled started disabled enabled disabled destroyed ");
}

TEST_F(Lifetime, DeactivationEndsRoutinesButNotOwnedTasks) {
  int owned = 0;
  probe->StartRoutine(CountEverySecond(&steps));
  probe->Run(CountEverySecond(&owned));
  // Both counters stand at 2 after this second. Two more seconds bring the owned task to 4, while
  // the routine stays at 2.
  stage.Step(1);
  probe->SetActive(false);
  stage.Step(2);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(owned, 4);
}

TEST_F(Lifetime, AnOwnerDestroyedInMidWaitReleasesItsGuardAndHearsNothing) {
  const Promise<int> reply;
  int held = 0, owned = 0, detached = 0;
  probe->Run(HoldWhileWaiting(reply, &held, &owned));
  Detach(HoldWhileWaiting(reply, &held, &detached));
  // This delay and the fade below take half a second, so both would have fired within the
  // one-second step if they had outlived the item.
  probe->After(0.5, [&] { ++steps; });
  Tweens::Fade(item, 0, 0.5).OnComplete(probe, [&] { ++steps; });
  Objects::Destroy(item);
  stage.Step(1);
  // One guard of the two has run: the detached task has no owner and goes on waiting for the
  // reply.
  EXPECT_EQ(held, 1);
  reply.Resolve(7);
  EXPECT_EQ(std::tuple(held, owned, detached, steps), std::tuple(0, 0, 7, 0));
}

TEST_F(Lifetime, ATaskStartedByALaterDestroyHookEndsWhileItsOwnerIsWhole) {
  struct Latecomer : Component {
    void OnDestroyed() override { earlier->Run(Guard(earlier, foundWhole)); }
    static Task Guard(Weak<Probe> owner, bool* foundWhole) {
      // Reads the weak reference at the moment the task is dropped. The flag starts as false, so a
      // guard that runs too late, or not at all, fails the test.
      const ScopeGuard guard([=] { *foundWhole = owner; });
      co_await Seconds(1);
    }

    Probe* earlier = nullptr;
    bool* foundWhole = nullptr;
  };
  bool foundWhole = false;
  auto* latecomer = AddComponent<Latecomer>(item);
  latecomer->earlier = probe;
  latecomer->foundWhole = &foundWhole;
  Objects::Destroy(item);
  stage.Step();
  EXPECT_TRUE(foundWhole);
}

TEST_F(Lifetime, ARoutineThatStopsItselfFinishesItsStep) {
  Routine routine;
  probe->Restart(routine, StopAfterAFrame(&routine, &steps));
  stage.Step(1);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsTask) {
  stage.log.Allow("std::get");
  const Promise<int> refused;
  refused.Reject("No");
  int held = 0;
  probe->Run(HoldWhileWaiting(refused, &held, &steps));
  // Back at zero because the exception unwinds through the guard; it ends in the log and does not
  // reach the test.
  EXPECT_EQ(held, 0);
  EXPECT_TRUE(stage.log.Contains("std::get"));
}

TEST_F(Lifetime, HandlersMayLeaveJoinOrDestroyTheirEvent) {
  auto event = std::make_unique<Event<int>>();
  QString calls;
  Subscription first, second;
  first = event->Subscribe(probe, [&] {
    calls += "a";
    first.Cancel();
    second.Cancel();
    // Handlers added during a raise wait for the next one. The first raise gives "a1", since "b"
    // is cancelled before its turn. The second gives "2", then this handler destroys the event and
    // "d" is not reached.
    event->Subscribe(probe, [&] { event.reset(); });
    event->Subscribe(probe, [&] { calls += "d"; });
  });
  second = event->Subscribe(probe, [&] { calls += "b"; });
  event->Subscribe(probe, [&](int value) { calls += QString::number(value); });
  event->Raise(1);
  event->Raise(2);
  EXPECT_EQ(calls, "a12");
}

TEST_F(Lifetime, SequencesRunInOrderWithYUpAndEmptyTweensComplete) {
  Sequence(probe)
      .Append(Tweens::MoveY(item, -200, 0.5))
      .AppendCallback([&] { ++steps; })
      .Append(Tweens::MoveY(item, -100, 0.5).SetEase(Ease::Linear));
  Tweens::Fade(item, 0, 0).OnComplete(probe, [&] { ++steps; });
  stage.Step(0.75);
  EXPECT_EQ(steps, 2);
  // At 0.75 s the second move is halfway from -200 to -100, at -150. With y counting upward, the
  // rectangle's y is its lower edge, hence the height of 100 is taken off too.
  EXPECT_NEAR(probe->Rect().ScreenRect().y(), Screen::Height() - 100 - 150, 1);
}

TEST(Args, MissingOrMistypedArgumentsAreNone) {
  struct Base {
    int number = 3;
  };
  struct Derived : Base {};
  auto object = std::make_unique<QObject>();
  const Args args{"text", 2, MakeRef<Derived>(), object.get()};
  EXPECT_EQ(args.Text(0), "text");
  EXPECT_EQ(args.Number(1), 2);
  EXPECT_EQ(args.Record<Base>(2)->number, 3);
  EXPECT_EQ(args.Text(1), "");
  // Index 9 lies beyond the four arguments and gives an empty reference, which throws when
  // dereferenced.
  EXPECT_THROW(*args.Record<Base>(9), std::logic_error);
  object.reset();
  EXPECT_EQ(args.Object<QObject>(3), nullptr);
}

/// The scene's copies of the template at `path`, finished or not.
int ComponentsFor(const QString& path) {
  const auto all = Engine::Current().Stage().Qml().findChildren<QQmlComponent*>(Qt::FindDirectChildrenOnly);
  return std::ranges::count_if(all,
                               [&](const QQmlComponent* each) { return each->url().path().endsWith(path + ".qml"); });
}

TEST(Templates, OneReadAheadIsReadOnceAndAMissingOneIsLeftAlone) {
  const Stage stage;
  Objects::Prefetch("engine/PanelView");
  Objects::Prefetch("engine/NoSuchView");
  EXPECT_EQ(ComponentsFor("engine/PanelView"), 1);
  QQmlComponent* read = Objects::LoadTemplate("engine/PanelView");
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->isReady()) << read->errorString().toStdString();
  EXPECT_EQ(Objects::LoadTemplate("engine/PanelView"), read);
  EXPECT_EQ(ComponentsFor("engine/PanelView"), 1);
  EXPECT_EQ(Objects::LoadTemplate("engine/NoSuchView"), nullptr);
  const std::unique_ptr<QObject> made(read->create());
  EXPECT_NE(qobject_cast<QQuickItem*>(made.get()), nullptr);
}

TEST(Templates, OneReadAheadFinishesWhileThisThreadAnswersTheLoader) {
  Stage stage;
  QQmlComponent read(&stage.engine.Qml(), QUrl("qrc:/content/engine/PanelView.qml"), QQmlComponent::Asynchronous);
  QElapsedTimer clock;
  clock.start();
  // A component that fails also stops loading, so readiness is checked afterwards. The time limit
  // turns a stuck loader into a failure instead of a hang.
  while (read.isLoading() && clock.elapsed() < 5000) {
    Objects::AnswerLoader();
    QThread::msleep(1);
  }
  EXPECT_TRUE(read.isReady()) << read.errorString().toStdString();
}

}  // namespace
