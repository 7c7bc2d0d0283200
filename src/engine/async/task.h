#pragma once

#include <QObject>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class TaskState;

/// A way to stop a started task. Dropping the handle changes nothing.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::weak_ptr<TaskState> task) : task(std::move(task)) {}

  /// Ends the task before its next step; harmless when it is over, and allowed from inside the task.
  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<TaskState> task;
};

/// Continues a waiting coroutine, unless its task has ended meanwhile. What every awaitable hands to its source.
class Resumer {
 public:
  template <class Frame>
  Resumer(std::coroutine_handle<Frame> handle) : task(handle.promise().task), handle(handle) {}

  void operator()() const;
  bool IsAlive() const { return Routine(task).IsRunning(); }
  /// Ends the waiting task instead of continuing it.
  void Abandon() const { Routine(task).Stop(); }

 private:
  std::weak_ptr<TaskState> task;
  std::coroutine_handle<> handle;
};

namespace detail {

struct FrameBase {
  struct FinalAwaiter : std::suspend_always {
    template <class Frame>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Frame> handle) noexcept {
      return handle.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }

  std::weak_ptr<TaskState> task;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr exception;
};

template <class T>
struct ValueFrame : FrameBase {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct ValueFrame<void> : FrameBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

/// A coroutine on the main thread. It does nothing until it is started (`Run`, `StartRoutine`, `Detach`) or awaited by
/// another one. Take parameters by value, and never make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] Async {
 public:
  struct promise_type : detail::ValueFrame<T> {
    Async get_return_object() { return Async(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Async(Async&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Async() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  template <class Frame>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Frame> caller) {
    handle.promise().task = caller.promise().task;
    handle.promise().caller = caller;
    return handle;
  }
  T await_resume() {
    if (handle.promise().exception) std::rethrow_exception(handle.promise().exception);
    return handle.promise().Take();
  }

 private:
  friend class TaskState;
  explicit Async(std::coroutine_handle<promise_type> handle) : handle(handle) {}

  std::coroutine_handle<promise_type> handle;
};

using Task = Async<void>;

/// Starts a task that ends when `owner` is destroyed. Its first step runs inside this call.
Routine Run(const QObject* owner, Task task);

/// Starts a task that runs to its end. It must hold values, services and weak references, never `this` of a screen.
Routine Detach(Task task);

/// Wakes the frame loop, if it sleeps, for a frame now; from any thread. What reaches the scene from outside the loop,
/// such as input or an answer, calls it.
void RequestFrame();

/// Calls `function` after `seconds`, unless `owner` is destroyed first.
Routine DelayedCall(const QObject* owner, double seconds, std::function<void()> function);
