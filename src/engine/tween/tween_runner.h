#pragma once

#include <QPointer>

#include "engine/base/event.h"
#include "engine/tween/tween.h"

struct TweenState {
  /// Advances by `delta` seconds.
  void Step(double delta);
  bool IsActive() const { return target && !over; }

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

/// Steps all tweens once a frame.
class TweenRunner {
 public:
  void Step(double delta);
  /// The longest time between frames that all tweens are content with; infinite when none runs.
  double LongestInterval() const;

  std::vector<std::shared_ptr<TweenState>> tweens;
};
