#include "engine/engine.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include "engine/async/task_runner.h"
#include "engine/async/waits.h"
#include "engine/input/input.h"
#include "engine/scene/container.h"
#include "engine/scene/objects.h"
#include "engine/scene/scene.h"
#include "engine/time.h"
#include "engine/tween/tween_runner.h"

namespace {

/// After a stall the app goes on where it was, rather than in one leap.
constexpr double LONGEST_FRAME = 1.0 / 3;

struct Clock {
  double delta = 0;
  double elapsed = 0;
  double fixedElapsed = 0;
  qint64 frame = 0;
  std::optional<QDateTime> origin;
};

Engine* current = nullptr;
Clock frameClock;

}  // namespace

struct Engine::State {
  Container services;
  TaskRunner tasks;
  WaitQueue waits;
  TweenRunner tweens;
  Scene scene;
  Input input;
  QQuickWindow window;
  QQuickItem* canvas = new QQuickItem(window.contentItem());
  QTimer loop;
  QElapsedTimer frameTimer;
  bool paused = false;
  bool quitting = false;
};

Engine::Engine() {
  if (current) Fail("There is an engine already");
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
  FitCanvas();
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
  state->loop.setTimerType(Qt::PreciseTimer);
  state->loop.start(static_cast<int>(1000 / framesPerSecond));
  state->frameTimer.start();
  // The first frame starts whatever the scene holds, which need not wait a whole interval.
  QTimer::singleShot(0, this, &Engine::TickOnTime);
}

void Engine::TickOnTime() { Tick(std::min(state->frameTimer.nsecsElapsed() / 1e9, LONGEST_FRAME)); }

void Engine::Tick(double seconds) {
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
  state->quitting = true;
  state->tasks.StopEverything();
  for (QQuickItem* item : Canvas()->childItems()) Objects::Destroy(item);
  state->scene.EndDoomed();
  state->tasks.StopEverything();
  state->services.Clear();
  state->scene.DestroyDoomed();
  state->tweens.tweens.clear();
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

double Time::Delta() { return frameClock.delta; }

double Time::Elapsed() { return frameClock.elapsed; }

qint64 Time::Frame() { return frameClock.frame; }

QDateTime Time::Now() {
  return frameClock.origin ? frameClock.origin->addMSecs(qRound64(frameClock.elapsed * 1000))
                           : QDateTime::currentDateTimeUtc();
}
