#include "engine/async/waits.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/objects.h"
#include "engine/time.h"

namespace {
/// Sums of frame durations fall a hair short of the round times that waits ask for.
constexpr double TIME_TOLERANCE = 1e-6;
}  // namespace

void Wait::await_suspend(Resumer resumer) { Engine::Current().Waits().Add(*this, resumer); }

Task CallAfter(double seconds, std::function<void()> function) {
  co_await Seconds(seconds);
  function();
}

Task UntilShown(QPointer<const QQuickItem> item, double beat) {
  while (item && !Objects::IsShown(item)) co_await Seconds(beat);
}

void WaitQueue::Add(const Wait& wait, Resumer resumer) {
  RequestFrame();  // first, so that a wait that begins in a sleep counts from now
  entries.push_back({&wait, resumer, Time::Frame(), Time::Elapsed() + wait.seconds - TIME_TOLERANCE});
}

// The waits that a resumed coroutine begins go to the new list; those that are not due are moved back to it.
void WaitQueue::Resume(Wait::Phase phase) {
  std::vector<Entry> waiting = std::exchange(entries, {});
  entries.reserve(waiting.size());
  for (Entry& entry : waiting) {
    if (!entry.resumer.IsAlive()) continue;
    if (IsDue(entry, phase)) {
      entry.resumer();
    } else {
      entries.push_back(std::move(entry));
    }
  }
}

double WaitQueue::NextDue() const {
  double due = INFINITY;
  for (const Entry& entry : entries) {
    if (!entry.resumer.IsAlive() || (entry.wait->afterAFrame && entry.frame == Time::Frame())) continue;
    const bool everyFrame = entry.wait->condition || entry.wait->phase == Wait::Phase::EndOfFrame;
    due = std::min(due, everyFrame ? -INFINITY : entry.dueAt);
  }
  return due;
}

bool WaitQueue::IsDue(const Entry& entry, Wait::Phase phase) {
  if (entry.wait->phase != phase) return false;
  if (phase == Wait::Phase::EndOfFrame) return true;
  if (entry.frame == Time::Frame() || Time::Elapsed() < entry.dueAt) return false;
  if (!entry.wait->condition) return true;
  try {
    return entry.wait->condition();
  } catch (...) {
    Log::Exception(std::current_exception());
    entry.resumer.Abandon();
    return false;
  }
}
