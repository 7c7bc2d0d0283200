#pragma once

#include <QPointer>

#include "engine/base/event.h"
#include "engine/tween/tween.h"

struct TweenState {
  /// Advances by `delta` seconds.
  void Step(double delta);
  bool IsActive() const { return target && !over; }
  /// Whether what it changes can be seen: its target, or the object of a component, is active and not covered. A
  /// transparent or distant target may be on its way into view, so it counts as seen.
  bool IsSeen() const;
  /// Seconds until it ends; infinite for one that loops forever.
  double Remaining() const;

  QPointer<const QObject> target;
  double duration = 0;
  std::function<std::function<void(double)>()> begin;
  std::function<void(double)> apply;
  QEasingCurve curve = Ease::OutQuad;
  double delay = 0;
  double elapsed = 0;
  int loops = 1;
  bool yoyo = false;
  /// 0 for every frame that the loop makes.
  double framesPerSecond = 0;
  bool over = false;
  Event<> onUpdate;
  Event<> onComplete;
  std::vector<Resumer> waiters;
};

/// Steps all tweens once a frame. Only those that are seen ask for frames; the others keep time, and the loop wakes for
/// their ends, so that each ends on time and shows its right state when it comes into view.
class TweenRunner {
 public:
  void Step(double delta);
  bool AsksForFrames() const;
  /// The longest time between frames that all tweens that are seen are content with; infinite when none runs.
  double LongestInterval() const;
  /// Seconds until the first tween that is not seen ends; infinite without one.
  double UntilUnseenEnd() const;
  /// Counts time that passed without frames.
  void Pass(double seconds);

  std::vector<std::shared_ptr<TweenState>> tweens;
};
