/*
 * Turns elapsed time into eased progress and keeps the list of running tweens. The runner steps
 * each active state, drops those that are over or have lost their target, and then resumes the
 * coroutines that waited for them. `Tween` is a weak handle that edits the state as long as
 * something else holds it, and `Sequence` has no clock of its own: it orders its tweens by their
 * delays alone.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/scene/objects.h"
#include "engine/tween/tween_runner.h"

void TweenState::Step(double delta) {
  elapsed += delta;
  // The small addition lets a sum of deltas that rounding leaves a hair short of the end still
  // count as having reached it.
  const double time = elapsed - delay + 1e-9;
  if (time < 0) return;
  if (!apply) apply = begin();
  const bool finished = duration <= 0 || (loops != Tween::FOREVER && time >= duration * loops);
  // With a duration of 0.5 and 3 loops, a time of 1.2 is loop 2 at progress 0.4, and from 1.5 on
  // it stays loop 2 at progress 1. With `yoyo`, odd loops run backwards, so an even count ends at
  // the start value.
  const int loop = finished ? std::max(loops - 1, 0) : static_cast<int>(time / duration);
  const double progress = finished ? 1 : time / duration - loop;
  apply(curve.valueForProgress(yoyo && loop % 2 == 1 ? 1 - progress : progress));
  onUpdate.Raise();
  // A callback above may have killed the tween, and then `over` is already set and no completion
  // is raised.
  if (finished && !std::exchange(over, true)) onComplete.Raise();
}

bool TweenState::IsSeen() const {
  const QObject* object = target;
  while (object && !object->isQuickItemType()) object = object->parent();
  const auto* item = static_cast<const QQuickItem*>(object);
  if (!item) return true;
  if (!item->isVisible()) return false;
  if (elapsed - uncoveredAt < UNCOVERED_SECONDS) return true;
  if (Objects::IsCovered(item)) return false;
  uncoveredAt = elapsed;
  return true;
}

double TweenState::Remaining() const {
  return loops == Tween::FOREVER ? INFINITY : delay + std::max(duration, 0.0) * std::max(loops, 0) - elapsed;
}

void TweenRunner::Step(double delta) {
  // Steps through a copy, since a callback may start a tween and so grow the list; that one gets
  // its first step in the next call.
  for (const auto& tween : std::vector(tweens)) {
    try {
      if (tween->IsActive()) tween->Step(delta);
    } catch (...) {
      Log::Exception(std::current_exception());
      tween->over = true;
    }
    if (tween->IsActive()) continue;
    // Killed tweens come through here too, so their waiters resume at the next step. The state
    // leaves the list before they run.
    std::erase(tweens, tween);
    for (const Resumer& resume : tween->waiters) resume();
  }
}

TweenOutlook TweenRunner::Look() const {
  TweenOutlook outlook;
  for (const auto& tween : tweens) {
    if (outlook.longestInterval == 0) break;
    if (!tween->IsActive()) continue;
    const double interval = tween->framesPerSecond > 0 ? 1 / tween->framesPerSecond : 0;
    // Once a seen one asks for frames this often, only the end of an unseen one that is waited for can come sooner.
    if (interval >= outlook.longestInterval && !tween->IsAwaited()) continue;
    if (tween->IsSeen()) {
      outlook.asksForFrames = true;
      outlook.longestInterval = std::min(outlook.longestInterval, interval);
    } else if (tween->IsAwaited()) {
      outlook.untilUnseenEnd = std::min(outlook.untilUnseenEnd, tween->Remaining());
    }
  }
  return outlook;
}

void TweenRunner::Pass(double seconds) {
  // Nothing is applied here: the next `Step` works out progress from the whole elapsed time,
  // however far it jumped.
  for (const auto& tween : tweens) tween->elapsed += seconds;
}

Tween Tween::With(const std::function<void(TweenState&)>& change) const {
  if (const auto alive = state.lock()) change(*alive);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([=](TweenState& tween) { tween.curve = ease; });
}

Tween Tween::SetDelay(double seconds) const {
  // Adds to the delay, so a tween keeps its own when a sequence shifts it.
  return With([=](TweenState& tween) { tween.delay += seconds; });
}

Tween Tween::SetLoops(int count, bool yoyo) const {
  return With([=](TweenState& tween) {
    tween.loops = count;
    tween.yoyo = yoyo;
  });
}

Tween Tween::SetFrameRate(double framesPerSecond) const {
  return With([=](TweenState& tween) { tween.framesPerSecond = framesPerSecond; });
}

Tween Tween::OnUpdate(const QObject* owner, std::function<void()> callback) const {
  return callback ? With([&](TweenState& tween) { tween.onUpdate.Subscribe(owner, callback); }) : *this;
}

Tween Tween::OnComplete(const QObject* owner, std::function<void()> callback) const {
  return callback ? With([&](TweenState& tween) {
    tween.onComplete.Subscribe(owner, callback);
    tween.completes = true;
  })
                  : *this;
}

void Tween::Kill() const {
  With([](TweenState& tween) { tween.over = true; });
}

bool Tween::IsActive() const {
  const auto alive = state.lock();
  return alive && alive->IsActive();
}

double Tween::Length() const {
  const auto alive = state.lock();
  return alive ? alive->delay + alive->duration : 0;
}

void Tween::await_suspend(Resumer resumer) const {
  With([&](TweenState& tween) { tween.waiters.push_back(resumer); });
}

Sequence& Sequence::Append(Tween tween) {
  lastStart = end;
  return Join(tween);
}

Sequence& Sequence::Join(Tween tween) {
  // Appending 2 seconds, joining 3 and appending again gives the starts 0, 0 and 3: the next start
  // is the latest end so far, not that of the last tween added.
  tweens.push_back(tween.SetDelay(lastStart));
  end = std::max(end, tween.Length());
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  return Append(Tweens::Value(owner, 0, 0, seconds, [](double) {}));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // A tween of no length finishes in the first step after its delay, which makes it a timer for
  // the callback.
  AppendInterval(0);
  tweens.back().OnComplete(owner, std::move(callback));
  return *this;
}

void Sequence::Kill() const {
  for (const Tween& tween : tweens) tween.Kill();
}

bool Sequence::IsActive() const { return tweens.Any(std::mem_fn(&Tween::IsActive)); }
