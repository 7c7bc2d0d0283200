#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/async/task.h"
#include "engine/base/event.h"

/// A pause of a coroutine, made by one of the functions below.
struct [[nodiscard]] Wait {
  enum class Phase { Update, EndOfFrame };

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Resumer resumer);
  void await_resume() const {}

  Phase phase = Phase::Update;
  double seconds = 0;
  std::function<bool()> condition;
  /// Wakes the loop only once a frame has come since the wait began.
  bool afterAFrame = false;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {.phase = Wait::Phase::EndOfFrame}; }
inline Wait Seconds(double seconds) { return {.seconds = seconds}; }
/// `Seconds` for a poll of what the screen shows, which changes only in frames: while none has come since the wait
/// began, it wakes nothing, and it ends with the first that comes after its time.
inline Wait ScreenPoll(double seconds) { return {.seconds = seconds, .afterAFrame = true}; }
/// Tests the condition now and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

/// A task that waits and then calls `function`.
Task CallAfter(double seconds, std::function<void()> function);
/// Ends at once where the item is shown (`Objects::IsShown`), and otherwise on the first beat of `beat` seconds at
/// which it is: the pause of a decoration that repeats, so that what nobody sees, under a screen or beyond the window,
/// keeps still rather than have the same window drawn again.
Task UntilShown(QPointer<const QQuickItem> item, double beat);

/// Waits for the next raise of an event: `co_await Next(profile->OnLoad)` gives its argument, if it has just one.
template <class... Arguments>
class [[nodiscard]] Next {
 public:
  explicit Next(Event<Arguments...>& event) : event(event) {}

  bool await_ready() const { return false; }
  void await_suspend(Resumer resumer) {
    event.Once(&lifetime, [this, resumer](const Arguments&... arguments) {
      received.emplace(arguments...);
      resumer();
    });
  }
  auto await_resume() {
    if constexpr (sizeof...(Arguments) == 1) return std::get<0>(std::move(*received));
  }

 private:
  Event<Arguments...>& event;
  QObject lifetime;
  std::optional<std::tuple<Arguments...>> received;
};

/// The coroutines that wait for a frame, a time or a condition.
class WaitQueue {
 public:
  void Add(const Wait& wait, Resumer resumer);
  void Resume(Wait::Phase phase);
  /// The clock's time from which a wait may be due: minus infinity for one that looks in every frame, and infinity
  /// when none waits.
  double NextDue() const;

 private:
  struct Entry {
    const Wait* wait;  // lies in the coroutine's frame, so it is valid while `resumer` is alive
    Resumer resumer;
    qint64 frame;
    double dueAt;
  };
  static bool IsDue(const Entry& entry, Wait::Phase phase);

  std::vector<Entry> entries;
};
