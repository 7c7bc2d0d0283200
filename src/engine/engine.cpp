#include "engine/engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <cmath>

#include "engine/async/task_runner.h"
#include "engine/async/waits.h"
#include "engine/input/input.h"
#include "engine/scene/container.h"
#include "engine/scene/cover.h"
#include "engine/scene/objects.h"
#include "engine/scene/scene.h"
#include "engine/time.h"
#include "engine/tween/tween_runner.h"

namespace {

/// After a stall the app goes on where it was, rather than in one leap.
constexpr double LONGEST_FRAME = 1.0 / 3;
/// What a sleep may last before the loop looks again; it keeps a timer's milliseconds in range.
constexpr double LONGEST_SLEEP = 3600;

struct Clock {
  double delta = 0;
  double elapsed = 0;
  double fixedElapsed = 0;
  qint64 frame = 0;
  std::optional<QDateTime> origin;
};

Engine* current = nullptr;
Clock frameClock;

/// Posted ahead of other events when a frame is due as the window shows the last one.
const auto FRAME_DUE = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

struct Engine::State {
  Container services;
  TaskRunner tasks;
  WaitQueue waits;
  TweenRunner tweens;
  Scene scene;
  Cover cover;
  Input input;
  QQuickWindow window;
  QQuickItem* canvas = new QQuickItem(window.contentItem());
  /// Fires once for the next frame, or for the deadline of the first timed wait while the loop sleeps.
  QTimer loop;
  QElapsedTimer frameTimer;
  /// Seconds between frames while the loop runs by itself, and 0 while tests drive it.
  double interval = 0;
  bool ticking = false;
  /// Since the end of a frame that found nothing waiting for the next one.
  bool asleep = false;
  /// The holders of `StayAwake`, by the number of their hold.
  std::map<int, QPointer<const QObject>> awake;
  int lastHold = 0;
  bool paused = false;
  bool quitting = false;
};

// Each answer looks at every behaviour and tween and at what covers each, so the loop's questions after a frame share
// one look.
struct Engine::Outlook {
  /// Something that is not a tween needs every frame.
  bool everyFrame = false;
  TweenOutlook tweens;
  /// The clock's time of the next timed wait or of the end of a tween that nobody sees.
  double nextDue = INFINITY;

  bool Needed() const { return everyFrame || tweens.asksForFrames || nextDue <= Time::Elapsed(); }
};

Engine::Engine() {
  if (current) Fail("There is an engine already");
  // Qt 6.4's raster painter splits every fill of 96 rows or more into pieces of 64 rows, one for each thread of Qt's
  // pool that it can wake. In a window of a phone's size a piece is a few microseconds of work, less than waking a core
  // for it costs, so at rest the wake-ups cost more than the painting; one thread takes all the pieces. Qt's image
  // conversions on the app's workers hand their pieces to that thread too.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  current = this;
  frameClock = {};
  state = std::make_unique<State>();
  state->canvas->setTransformOrigin(QQuickItem::TopLeft);
  state->window.setColor(Qt::black);
  state->window.installEventFilter(&state->input);
  state->window.resize(Screen::REFERENCE_WIDTH / 3, Screen::REFERENCE_HEIGHT / 3);
  connect(&state->window, &QWindow::widthChanged, this, &Engine::FitCanvas);
  connect(&state->window, &QWindow::heightChanged, this, &Engine::FitCanvas);
  connect(&state->loop, &QTimer::timeout, this, &Engine::TickOnTime);
  connect(&state->window, &QQuickWindow::frameSwapped, this, &Engine::HurryDueFrame);
  FitCanvas();
}

// Where the platform has no display's beat to draw to, Qt draws an update 5 ms after it is asked for, in a wake-up of
// its own. The loop's frame has made its changes by then, so it is drawn in the next pass of the event loop instead,
// 5 ms sooner, and a frame wakes the process once rather than twice.
void Engine::PrepareEnvironment() {
  if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

Engine::~Engine() {
  Clear();
  state->window.disconnect(this);
  state.reset();
  current = nullptr;
  frameClock = {};
}

Engine& Engine::Current() {
  if (!current) Fail("There is no engine");
  return *current;
}

void Engine::RunLoop(double framesPerSecond) {
  state->interval = 1 / framesPerSecond;
  state->loop.setTimerType(Qt::PreciseTimer);
  state->loop.setSingleShot(true);
  state->frameTimer.start();
  // The first frame starts whatever the scene holds, which need not wait a whole interval.
  state->loop.start(0);
}

void Engine::TickOnTime() {
  if (state->asleep) CountSleep();
  Tick(std::min(state->frameTimer.nsecsElapsed() / 1e9, LONGEST_FRAME));
  ScheduleNextFrame();
}

// A frame that falls due while the window draws the last one would wait behind everything queued meanwhile, such as
// answers and decoded pictures, and behind their own drawing: Qt's event loop lets timers yield to other work once one
// has fired. The frame goes first instead; what waited is handled right after it.
void Engine::HurryDueFrame() {
  if (state->interval > 0 && state->loop.remainingTime() == 0) {
    QCoreApplication::postEvent(this, new QEvent(FRAME_DUE), Qt::HighEventPriority);
  }
}

bool Engine::event(QEvent* event) {
  if (event->type() != FRAME_DUE) return QObject::event(event);
  if (!state->ticking && state->loop.remainingTime() == 0) {
    state->loop.stop();
    TickOnTime();
  }
  return true;
}

void Engine::ScheduleNextFrame() {
  const double spent = state->frameTimer.nsecsElapsed() / 1e9;
  const Outlook outlook = Look();
  state->asleep = !outlook.Needed();
  const double wait = NextFrameDelay(state->interval, outlook) - spent;
  if (wait > LONGEST_SLEEP) return state->loop.start(static_cast<int>(LONGEST_SLEEP * 1000));
  // Rounded up, so that the wait is due when the timer fires.
  state->loop.start(std::max(0, static_cast<int>(std::ceil(wait * 1000))));
}

// The time asleep counts on the clock, so that waits and polls keep their length, but not in the duration of the frame
// that follows: that is an ordinary frame.
void Engine::CountSleep() {
  const double slept = state->frameTimer.nsecsElapsed() / 1e9;
  frameClock.elapsed += slept;
  frameClock.fixedElapsed += slept;
  state->frameTimer.start();
  state->asleep = false;
  state->tweens.Pass(slept);
}

Engine::Outlook Engine::Look() const {
  Outlook outlook{.everyFrame = !state->awake.empty() || state->input.IsInHand() || state->scene.NeedsFrame(),
                  .tweens = state->tweens.Look()};
  outlook.nextDue = std::min(state->waits.NextDue(), Time::Elapsed() + outlook.tweens.untilUnseenEnd);
  return outlook;
}

bool Engine::NeedsFrame() const { return Look().Needed(); }

double Engine::NextFrameDelay(double interval) const { return NextFrameDelay(interval, Look()); }

double Engine::NextFrameDelay(double interval, const Outlook& outlook) const {
  if (!outlook.Needed()) return outlook.nextDue - Time::Elapsed();
  if (outlook.everyFrame) return interval;
  // Only tweens that want fewer frames may space them out, and only up to the next wait that falls due.
  return std::max(interval, std::min(outlook.tweens.longestInterval, outlook.nextDue - Time::Elapsed()));
}

QStringList Engine::Wakers() const {
  QStringList wakers = state->scene.Wakers();
  for (const auto& [hold, holder] : state->awake) wakers << "kept awake by " + Objects::Describe(holder);
  if (state->input.IsInHand()) wakers << "a pointer that is down";
  for (const auto& tween : state->tweens.tweens) {
    if (tween->IsActive() && tween->IsSeen()) wakers << "a tween of " + Objects::Describe(tween->target);
  }
  if (state->waits.NextDue() <= Time::Elapsed()) wakers << "a wait that is due";
  if (state->tweens.Look().untilUnseenEnd <= 0) wakers << "the end of a tween that is not seen";
  wakers.removeDuplicates();
  return wakers;
}

void Engine::RequestFrame() {
  if (state->interval == 0 || state->ticking) return;
  if (state->asleep) {
    CountSleep();
    return state->loop.start(0);
  }
  // A frame that slow tweens spaced out comes no later than an ordinary one would.
  const double spent = state->frameTimer.nsecsElapsed() / 1e9;
  if (state->loop.remainingTime() > std::ceil((state->interval - spent) * 1000)) {
    state->loop.start(std::max(0, static_cast<int>(std::ceil((state->interval - spent) * 1000))));
  }
}

ScopeGuard Engine::StayAwake(const QObject* holder) {
  const int hold = ++state->lastHold;
  state->awake[hold] = holder;
  RequestFrame();
  return ScopeGuard([engine = QPointer(this), hold] {
    if (engine && engine->state) engine->state->awake.erase(hold);
  });
}

void Engine::Tick(double seconds) {
  const QScopedValueRollback ticking(state->ticking, true);
  // What covers what is looked at afresh in each frame, and after it for the loop's questions.
  state->cover.Forget();
  state->frameTimer.start();
  frameClock.delta = seconds;
  frameClock.elapsed += seconds;
  ++frameClock.frame;

  state->scene.CreatePending();
  state->scene.Start();
  for (; frameClock.fixedElapsed + Time::FIXED_STEP <= frameClock.elapsed;
       frameClock.fixedElapsed += Time::FIXED_STEP) {
    state->scene.FixedUpdate();
  }
  state->scene.Update();
  state->waits.Resume(Wait::Phase::Update);
  state->tweens.Step(seconds);
  state->scene.LateUpdate();
  state->waits.Resume(Wait::Phase::EndOfFrame);
  state->scene.DestroyDoomed();
  state->tasks.Sweep();
  state->cover.Forget();
}

void Engine::SetNow(const QDateTime& now) {
  frameClock.origin = now.toUTC().addMSecs(-qRound64(frameClock.elapsed * 1000));
}

void Engine::SetPaused(bool paused) {
  if (paused != std::exchange(state->paused, paused)) Scene::SendPause(Canvas(), paused);
}

void Engine::SetFocused(bool focused) { Scene::SendFocus(Canvas(), focused); }

void Engine::ReportLowMemory() { Scene::SendLowMemory(Canvas()); }

void Engine::Quit() {
  if (std::exchange(state->quitting, true)) return;
  Scene::SendQuit(Canvas());
  onQuit.Raise();
}

bool Engine::IsQuitting() const { return state->quitting; }

void Engine::Clear() {
  state->loop.stop();
  state->interval = 0;
  state->quitting = true;
  state->tasks.StopEverything();
  for (QQuickItem* item : Canvas()->childItems()) Objects::Destroy(item);
  state->scene.EndDoomed();
  state->tasks.StopEverything();
  state->services.Clear();
  state->scene.DestroyDoomed();
  state->tweens.tweens.clear();
  state->cover.Forget();
}

void Engine::FitCanvas() {
  const QSizeF window = state->window.size();
  if (window.isEmpty()) return;
  const double scale = std::min(window.width() / Screen::REFERENCE_WIDTH, window.height() / Screen::REFERENCE_HEIGHT);
  Canvas()->setScale(scale);
  Canvas()->setSize({std::round(window.width() / scale), Screen::REFERENCE_HEIGHT});
  Canvas()->setY((window.height() - Screen::REFERENCE_HEIGHT * scale) / 2);
  Canvas()->setClip(Canvas()->y() >= 1);
}

QQuickWindow& Engine::Window() { return state->window; }
QQuickItem* Engine::Canvas() { return state->canvas; }
QQmlEngine& Engine::Qml() { return state->scene.Qml(); }
Container& Engine::Services() { return state->services; }
Scene& Engine::Stage() { return state->scene; }
Input& Engine::Pointers() { return state->input; }
TaskRunner& Engine::Tasks() { return state->tasks; }
WaitQueue& Engine::Waits() { return state->waits; }
TweenRunner& Engine::Animations() { return state->tweens; }
Cover& Engine::Covers() { return state->cover; }

void RequestFrame() {
  if (!current) return;
  if (QThread::currentThread() == current->thread()) return current->RequestFrame();
  QMetaObject::invokeMethod(
      current, [] { RequestFrame(); }, Qt::QueuedConnection);
}

double Time::Delta() { return frameClock.delta; }

double Time::Elapsed() { return frameClock.elapsed; }

qint64 Time::Frame() { return frameClock.frame; }

QDateTime Time::Now() {
  return frameClock.origin ? frameClock.origin->addMSecs(qRound64(frameClock.elapsed * 1000))
                           : QDateTime::currentDateTimeUtc();
}
