#pragma once

#include <QDateTime>
#include <QObject>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/scope_guard.h"

class Container;
class Cover;
class Input;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class Scene;
class TaskRunner;
class TweenRunner;
class WaitQueue;

/// The window with its canvas, the frame loop and everything that it drives. There is one at a time.
class Engine : public QObject {
 public:
  Engine();
  ~Engine() override;

  static Engine& Current();
  /// Sets what Qt reads from the environment for the loop. It goes before the application object and any thread, as
  /// the environment cannot be changed safely beside a thread that reads it.
  static void PrepareEnvironment();

  /// Lets the loop tick on its own. Tests leave it and call `Tick`. The loop sleeps while no frame is needed: see
  /// `NeedsFrame`. A timed wait wakes it at its deadline, and `RequestFrame` at once.
  void RunLoop(double framesPerSecond);
  /// One frame of the given duration.
  void Tick(double seconds);
  /// Whether anything waits for the next frame: a behaviour that asks for frames, a tween whose target can be seen, a
  /// wait in the frame phases, a creation or destruction, a pointer that is down or a hold of `StayAwake`.
  bool NeedsFrame() const;
  /// How long the loop lets the next frame wait, at `interval` seconds a frame: that interval, longer for tweens that
  /// want fewer frames, or while nothing needs a frame the time until the next timed wait or the end of a tween that
  /// nobody sees (infinite without one).
  double NextFrameDelay(double interval) const;
  /// What keeps the loop from sleeping now, one line each; for reports.
  QStringList Wakers() const;
  /// Wakes the sleeping loop for a frame now; for work that reaches the scene from outside the loop.
  void RequestFrame();
  /// Keeps the loop running every frame while the guard lives: for what changes the screen by itself, such as video.
  /// The holder is named in reports.
  ScopeGuard StayAwake(const QObject* holder);

  /// Makes "now" this moment; from then on it advances only with the frames.
  void SetNow(const QDateTime& now);

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void ReportLowMemory();
  /// Runs the quit hooks, once, and raises `onQuit`.
  void Quit();
  bool IsQuitting() const;
  Event<> onQuit;

  /// Destroys the scene and ends all tasks, while the services that they use still exist.
  void Clear();

  QQuickWindow& Window();
  /// The root of the scene.
  QQuickItem* Canvas();
  QQmlEngine& Qml();
  Container& Services();

  Scene& Stage();
  Input& Pointers();
  TaskRunner& Tasks();
  WaitQueue& Waits();
  TweenRunner& Animations();
  /// What the opaque objects of this frame hide.
  Cover& Covers();

 protected:
  bool event(QEvent* event) override;

 private:
  struct State;
  struct Outlook;
  void TickOnTime();
  void HurryDueFrame();
  void ScheduleNextFrame();
  Outlook Look() const;
  double NextFrameDelay(double interval, const Outlook& outlook) const;
  void CountSleep();
  void FitCanvas();

  std::unique_ptr<State> state;
};
