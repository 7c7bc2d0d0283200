/*
 * Runs coroutines as tasks tied to an owner object. Start files a TaskState under its owner and
 * takes the first step; later steps arrive through a Resumer, which holds the state only weakly. A
 * task leaves the map when its root finishes, when it is stopped, or when a step or Sweep finds
 * its owner gone.
 */
#include "engine/async/task.h"

#include <vector>

#include "engine/async/task_runner.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/engine.h"

/// A started coroutine. Its frames live as long as this, which a running step keeps alive.
class TaskState {
 public:
  TaskState(TaskRunner& runner, const QObject* owner, Task root, TaskRunner::Kind kind)
      : runner(runner), key(owner), owner(owner), root(std::move(root)), kind(kind) {}

  void Begin(const std::shared_ptr<TaskState>& self) {
    // A weak pointer, since the state owns this frame and a shared one would keep both alive
    // forever.
    root.handle.promise().task = self;
    Step(root.handle);
  }

  void Step(std::coroutine_handle<> handle) {
    if (stopped || !owner) return Stop();
    handle.resume();
    // The handle may belong to a nested coroutine, so only the root tells whether the whole task
    // is over.
    if (!root.handle.done()) return;
    if (const auto exception = root.handle.promise().exception) Log::Exception(exception);
    Stop();
  }

  void Stop() {
    // The flag makes a second Stop harmless. A running step is held by its caller's shared
    // pointer, so leaving the map does not destroy its frames.
    if (!std::exchange(stopped, true)) runner.Forget(*this);
  }

  TaskRunner& runner;
  // Still finds the map entry after the owner is destroyed, when the QPointer reads null; it is
  // compared, not dereferenced.
  const QObject* key;
  QPointer<const QObject> owner;
  Task root;
  TaskRunner::Kind kind;
  bool stopped = false;
};

void Resumer::operator()() const {
  if (const auto alive = task.lock()) alive->Step(handle);
}

void Routine::Stop() {
  if (const auto alive = task.lock()) alive->Stop();
}

bool Routine::IsRunning() const {
  const auto alive = task.lock();
  return alive && !alive->stopped && alive->owner;
}

void TaskRunner::Start(const QObject* owner, Task task, Kind kind, Routine& routine) {
  const auto state = std::make_shared<TaskState>(*this, owner, std::move(task), kind);
  tasks.emplace(owner, state);
  routine = Routine(state);
  state->Begin(state);
}

void TaskRunner::StopTimed(const QObject* owner) {
  StopWhere(owner, [](const TaskState& task) { return task.kind == Kind::Timed; });
}

void TaskRunner::StopAll(const QObject* owner) {
  StopWhere(owner, [](const TaskState&) { return true; });
}

void TaskRunner::StopEverything() {
  while (!tasks.empty()) StopAll(tasks.begin()->first);
}

void TaskRunner::Sweep() {
  std::vector<const QObject*> gone;
  for (const auto& [key, task] : tasks) {
    if (!task->owner) gone.push_back(key);
  }
  // A second pass, because stopping erases from the map being walked. The owner is tested again
  // since a new object may have the same address, and its tasks must go on.
  for (const QObject* key : gone) StopWhere(key, [](const TaskState& task) { return !task.owner; });
}

void TaskRunner::Forget(const TaskState& task) {
  const auto [first, last] = tasks.equal_range(task.key);
  // One owner may have several tasks, so the entry is matched by the state's own address.
  const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.get() == &task; });
  if (found != last) tasks.erase(found);
}

void TaskRunner::StopWhere(const QObject* owner, bool (*matches)(const TaskState&)) {
  // The frames go only when this list does, so their guards may start and stop other tasks.
  std::vector<std::shared_ptr<TaskState>> ending;
  for (auto [entry, last] = tasks.equal_range(owner); entry != last; ++entry) {
    if (matches(*entry->second)) ending.push_back(entry->second);
  }
  for (const auto& task : ending) task->Stop();
}

Routine Run(const QObject* owner, Task task) {
  Routine routine;
  Engine::Current().Tasks().Start(owner, std::move(task), TaskRunner::Kind::Owned, routine);
  return routine;
}

Routine Detach(Task task) { return Run(&Engine::Current(), std::move(task)); }

Routine DelayedCall(const QObject* owner, double seconds, std::function<void()> function) {
  return Run(owner, CallAfter(seconds, std::move(function)));
}
