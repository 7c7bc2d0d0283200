/*
 * Turns visibility, the behaviour's own switch and its destruction into hook calls. Every such
 * change ends in SyncEnabled, which compares the combined state with the last one and runs a hook
 * only when it differs. Timed routines depend on the item's visibility alone, while tasks from Run
 * last until End.
 */
#include "engine/scene/behaviour.h"

#include <QMetaProperty>

#include "engine/async/task_runner.h"
#include "engine/async/waits.h"
#include "engine/engine.h"
#include "engine/scene/objects.h"
#include "engine/scene/scene.h"

namespace {
/// A mistyped id passes QML's check of required properties as null.
void CheckRequiredFields(const QObject* object) {
  const QMetaObject* type = object->metaObject();
  // For an item, QQuickItem's own properties come first in the index and are skipped.
  const int first = object->isQuickItemType() ? QQuickItem::staticMetaObject.propertyCount() : 0;
  for (int i = first; i < type->propertyCount(); ++i) {
    const QMetaProperty field = type->property(i);
    const bool isObject = field.isRequired() && field.metaType().flags().testFlag(QMetaType::PointerToQObject);
    if (isObject && !field.read(object).value<QObject*>()) {
      qmlWarning(object) << "The field " << field.name() << " is null";
    }
  }
}
}  // namespace

Behaviour::~Behaviour() = default;

void Behaviour::SetActive(bool active) { Objects::SetActive(Item(), active); }

bool Behaviour::IsActive() const { return Item() && Item()->isVisible(); }

void Behaviour::SetHooksEnabled(bool value) {
  wanted = value;
  SyncEnabled();
}

Routine Behaviour::Run(Task task) { return ::Run(self, std::move(task)); }

Routine Behaviour::StartRoutine(Task task) {
  Routine routine;
  Restart(routine, std::move(task));
  return routine;
}

void Behaviour::Restart(Routine& routine, Task task) {
  routine.Stop();
  // On an inactive object the old routine is still stopped, and `routine` is left without a new
  // one.
  if (IsActive()) Engine::Current().Tasks().Start(self, std::move(task), TaskRunner::Kind::Timed, routine);
}

void Behaviour::StopAllRoutines() { Engine::Current().Tasks().StopTimed(self); }

Routine Behaviour::After(double seconds, std::function<void()> function) {
  return DelayedCall(self, seconds, std::move(function));
}

void Behaviour::Attach() {
  if (!Item()) {
    qmlWarning(self) << "A component needs an item to belong to";
    return;
  }
  Engine::Current().Stage().Add(this);
}

void Behaviour::Create() {
  CheckRequiredFields(self);
  QObject::connect(Item(), &QQuickItem::visibleChanged, self, [this] {
    if (ended) return;
    // Done even when the hooks are switched off, as routines follow the object and not `wanted`.
    if (!IsActive()) StopAllRoutines();
    SyncEnabled();
  });
  Guarded([this] { OnCreated(); });
  // Set only after the hook, so a visibility change made inside OnCreated cannot run OnEnabled
  // early.
  created = true;
}

void Behaviour::SyncEnabled() {
  const bool now = created && !ended && wanted && IsActive();
  // `enabled` takes its new value before the hook runs, so a nested call compares against the
  // current state.
  if (now == std::exchange(enabled, now)) return;
  if (NeedsSteps()) Engine::Current().Stage().AddToSteps(this);
  Guarded([&] { now ? OnEnabled() : OnDisabled(); });
}

void Behaviour::RunStep(Step step) {
  // `started` is set before the hook, so OnStarted cannot run twice.
  if (enabled && !std::exchange(started, true)) Guarded([this] { OnStarted(); });
  // `enabled` is read again because OnStarted may have switched it off. StepCount stands for no
  // update: such a call only runs OnStarted.
  if (!enabled || step == StepCount || skips[step]) return;
  Guarded([&] { step == Fixed ? FixedUpdate() : step == Normal ? Update() : LateUpdate(); });
}

bool Behaviour::NeedsFrame() const {
  // A behaviour that has not started needs a frame even when its object is not shown, or OnStarted
  // would wait.
  return enabled && (!started || (NeedsSteps() && AsksForFrames() && Objects::IsShown(Item())));
}

void Behaviour::End() {
  // With `ended` set first, SyncEnabled finds the behaviour disabled, so OnDisabled comes before
  // OnDestroyed. A second call skips both.
  if (!std::exchange(ended, true)) {
    SyncEnabled();
    if (created) Guarded([this] { OnDestroyed(); });
  }
  // Comes last so that tasks started by the two hooks are stopped as well.
  Engine::Current().Tasks().StopAll(self);
}
