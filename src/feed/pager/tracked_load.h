#pragma once

#include "core/rest/request.h"
#include "engine/async/task.h"

/// A request and the task that waits for it.
struct TrackedLoad {
  bool IsRunning() const { return task.IsRunning(); }
  /// Aborts the request; nobody sees its outcome.
  void Cancel() {
    task.Stop();
    request.Abort();
  }

  Routine task;
  RequestHandle request;
};
