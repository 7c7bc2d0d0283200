#pragma once

#include <QPointer>
#include <unordered_map>

#include "engine/async/task.h"

/// Keeps every started task until it finishes, is stopped or loses its owner.
class TaskRunner {
 public:
  enum class Kind { Owned, Timed };

  /// Stores the task's handle in `routine` before its first step runs.
  void Start(const QObject* owner, Task task, Kind kind, Routine& routine);
  void StopTimed(const QObject* owner);
  void StopAll(const QObject* owner);
  void StopEverything();
  /// Frees the tasks of owners that were deleted without the engine's knowledge.
  void Sweep();

 private:
  friend class TaskState;
  void Forget(const TaskState& task);
  void StopWhere(const QObject* owner, bool (*matches)(const TaskState&));

  std::unordered_multimap<const QObject*, std::shared_ptr<TaskState>> tasks;
};
