#pragma once

#include <QPointer>
#include <cmath>

#include "engine/base/event.h"
#include "engine/tween/tween.h"

struct TweenState {
  /// Advances by `delta` seconds.
  void Step(double delta);
  bool IsActive() const { return target && !over; }
  /// Whether what it changes can be seen: its target, or the object of a component, is active and not covered. A
  /// transparent or distant target may be on its way into view, so it counts as seen.
  ///
  /// One found uncovered counts as uncovered for `UNCOVERED_SECONDS` of its time without looking again: the loop asks
  /// after every frame, and finding what covers the scene was a tenth of a frame in which only pins turn. A cover
  /// that comes over it costs about that many seconds of frames, never a picture.
  bool IsSeen() const;
  static constexpr double UNCOVERED_SECONDS = 0.25;
  /// Seconds until it ends; infinite for one that loops forever.
  double Remaining() const;
  /// Whether something follows its end: a completion handler or a coroutine that waits for it.
  bool IsAwaited() const { return completes || !waiters.empty(); }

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
  /// When it was last found uncovered, on its own clock.
  mutable double uncoveredAt = -INFINITY;
  Event<> onUpdate;
  Event<> onComplete;
  bool completes = false;
  std::vector<Resumer> waiters;
};

/// What the running tweens ask of the loop.
struct TweenOutlook {
  /// Whether one that is seen runs.
  bool asksForFrames = false;
  /// The longest time between frames that all tweens that are seen are content with; infinite when none runs.
  double longestInterval = INFINITY;
  /// Seconds until the first tween that is not seen and that something waits for ends; infinite without one. Not
  /// looked for once a seen tween wants every frame, since the loop's next frame then comes first anyway.
  double untilUnseenEnd = INFINITY;
};

/// Steps all tweens once a frame. Only those that are seen ask for frames; the others keep time, so that each shows its
/// right state when it comes into view, and the loop wakes for the end of one that something waits for.
class TweenRunner {
 public:
  void Step(double delta);
  /// Looks at each tween once, and at whether it is seen only where that can change the answer: with hundreds of
  /// pins turning, the loop asks after every frame.
  TweenOutlook Look() const;
  /// Counts time that passed without frames.
  void Pass(double seconds);

  std::vector<std::shared_ptr<TweenState>> tweens;
};
