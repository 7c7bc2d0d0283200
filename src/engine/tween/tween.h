#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QQuickItem>

#include "engine/async/task.h"
#include "engine/base/list.h"

using Ease = QEasingCurve::Type;
struct TweenState;

/// A running animation, set up by chaining: `Tweens::Fade(item, 0, 0.3).SetEase(Ease::InQuad).OnComplete(this, ...)`.
/// It takes its first step in the next frame and ends with its target. Dropping the handle changes nothing.
class Tween {
 public:
  static constexpr int FOREVER = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  /// The default is out-quad.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(double seconds) const;
  Tween SetLoops(int count, bool yoyo = false) const;
  /// Content with this many frames a second, for what only decorates a screen at rest: while nothing else needs more,
  /// the loop makes no more. The tween keeps its length.
  Tween SetFrameRate(double framesPerSecond) const;
  Tween OnUpdate(const QObject* owner, std::function<void()> callback) const;
  /// Not called for a tween that is killed.
  Tween OnComplete(const QObject* owner, std::function<void()> callback) const;

  void Kill() const;
  bool IsActive() const;
  /// Seconds from its creation to its end, for one loop.
  double Length() const;

  /// `co_await` continues when the tween has completed or was killed.
  bool await_ready() const { return !IsActive(); }
  void await_suspend(Resumer resumer) const;
  void await_resume() const {}

 private:
  Tween With(const std::function<void(TweenState&)>& change) const;

  std::weak_ptr<TweenState> state;
};

/// Each tween starts from the value that its target has when its delay is over. Two may share a target.
namespace Tweens {

/// The general form: `begin` runs once and gives the function that applies the eased progress.
Tween Start(const QObject* target, double seconds, std::function<std::function<void(double)>()> begin);
Tween Value(const QObject* target, double from, double to, double seconds, std::function<void(double)> apply);
Tween Color(const QObject* target, QColor from, QColor to, double seconds, std::function<void(QColor)> apply);

Tween Fade(QQuickItem* item, double opacity, double seconds);
/// These move the anchored position; `snap` keeps it on whole units.
Tween Move(QQuickItem* item, QPointF position, double seconds, bool snap = false);
Tween MoveX(QQuickItem* item, double x, double seconds, bool snap = false);
Tween MoveY(QQuickItem* item, double y, double seconds, bool snap = false);
Tween Scale(QQuickItem* item, double scale, double seconds);
Tween Rotate(QQuickItem* item, double degrees, double seconds);
Tween Width(QQuickItem* item, double width, double seconds);
Tween Height(QQuickItem* item, double height, double seconds);

/// Stops the target's tweens without completing them.
void Kill(const QObject* target);
bool IsTweening(const QObject* target);

}  // namespace Tweens

/// Tweens that run after one another, or side by side, and are killed together.
class Sequence {
 public:
  Sequence() = default;
  explicit Sequence(const QObject* owner) : owner(owner) {}

  Sequence& Append(Tween tween);
  /// Starts together with the last one appended.
  Sequence& Join(Tween tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);

  void Kill() const;
  bool IsActive() const;

 private:
  const QObject* owner = nullptr;
  List<Tween> tweens;
  double lastStart = 0;
  double end = 0;
};
