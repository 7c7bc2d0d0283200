#pragma once

#include <QQuickItem>

#include "engine/async/task.h"
#include "engine/scene/rect_transform.h"

/// The life cycle and the timed work of everything that lives in the scene: components and widgets.
class Behaviour {
 public:
  virtual ~Behaviour();

  /// The scene object that this belongs to; a widget is its own.
  virtual QQuickItem* Item() const = 0;
  RectTransform Rect() const { return RectTransform(Item()); }

  /// Shows or hides the scene object. An inactive one takes no room, gets no updates and ends its routines.
  void SetActive(bool active);
  /// Whether the object and all its ancestors are active.
  bool IsActive() const;

  /// Switches this behaviour alone: its enabled, disabled, update and pointer hooks.
  void SetHooksEnabled(bool enabled);
  bool AreHooksEnabled() const { return wanted; }

  /// Starts a task that ends when this is destroyed: for replies and most waits.
  Routine Run(Task task);
  /// Starts a task that also ends when the object is deactivated, and does not start on an inactive one.
  Routine StartRoutine(Task task);
  /// Stops what `routine` holds and starts `task` in its place: for debounces, polls and animations.
  void Restart(Routine& routine, Task task);
  void StopAllRoutines();
  /// Calls `function` later, unless this is destroyed first.
  Routine After(double seconds, std::function<void()> function);

 protected:
  explicit Behaviour(QObject* self) : self(self) {}

  /// Once, active or not, when the whole template exists: widgets first, then components, inner ones first.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the first update, and so after a popup's `Setup`.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  /// At the end of the frame in which the object was destroyed, while all of it still exists.
  virtual void OnDestroyed() {}

  virtual void OnAppPause(bool paused) {}
  virtual void OnAppFocus(bool focused) {}
  virtual void OnLowMemory() {}
  virtual void OnAppQuit() {}

  /// Enters the scene; called when QML has completed the object.
  void Attach();

 private:
  friend class Scene;
  enum Step { Fixed, Normal, Late, StepCount };

  // Override these for work in every frame. The defaults take the behaviour off the frame loop's list.
  virtual void FixedUpdate() { skips[Fixed] = true; }
  virtual void Update() { skips[Normal] = true; }
  virtual void LateUpdate() { skips[Late] = true; }
  /// Asked after each frame of a behaviour that has an update: whether it has work for the next frame by itself, as an
  /// animation or a glide has. The default says no, for one that follows something or only looks for a change: its
  /// updates still run in every frame that comes, and what wakes the loop (input, answers, tweens, waits) brings one.
  /// A behaviour whose object shows nothing is not asked.
  virtual bool AsksForFrames() const { return false; }

  void Create();
  void SyncEnabled();
  void RunStep(Step step);
  bool NeedsSteps() const { return enabled && !(started && skips[Fixed] && skips[Normal] && skips[Late]); }
  bool NeedsFrame() const;
  void End();

  QObject* self;
  bool created = false;
  bool wanted = true;
  bool enabled = false;
  bool started = false;
  bool ended = false;
  bool stepping = false;
  bool skips[StepCount] = {};
};
