/*
 * Builds the ready-made tweens on `Tweens::Start`, which puts a new state into the current
 * engine's runner and returns a weak handle to it. Each tween supplies a `begin` function that
 * reads the start value and returns a second function that writes the value for a given progress.
 * The split matters because `begin` runs only at the first step after the delay, while the end
 * value is fixed at the call.
 */
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tween_runner.h"

namespace {

using Apply = std::function<void(double)>;

auto& Running() { return Engine::Current().Animations().tweens; }

/// A tween of one number of an item's rectangle.
template <class Read>
Tween Dimension(QQuickItem* item, Read read, void (RectTransform::*write)(double) const, double to, double seconds,
                bool snap = false) {
  return Tweens::Start(item, seconds, [=, rect = RectTransform(item)]() -> Apply {
    // `from` is read here and not when the tween is made, so a delayed tween carries on from
    // wherever an earlier one left the item.
    return [=, from = std::invoke(read, rect)](double progress) {
      // Interpolates from the unrounded start each time, so rounding for `snap` never adds up over
      // the frames.
      const double value = std::lerp(from, to, progress);
      (rect.*write)(snap ? std::round(value) : value);
    };
  });
}

}  // namespace

Tween Tweens::Start(const QObject* target, double seconds, std::function<Apply()> begin) {
  RequestFrame();  // first, so that a tween that begins in a sleep counts from now
  const auto state = Running().emplace_back(std::make_shared<TweenState>());
  state->target = target;
  state->duration = seconds;
  state->begin = std::move(begin);
  return Tween(state);
}

Tween Tweens::Value(const QObject* target, double from, double to, double seconds, Apply apply) {
  // Here `from` is the caller's number, so nothing is read from the target when the delay ends.
  return Start(target, seconds,
               [=]() -> Apply { return [=](double progress) { apply(std::lerp(from, to, progress)); }; });
}

Tween Tweens::Color(const QObject* target, QColor from, QColor to, double seconds, std::function<void(QColor)> apply) {
  return Value(target, 0, 1, seconds, [=](double progress) {
    const auto mix = [&](float (QColor::*channel)() const) {
      // An ease that overshoots takes progress past 1, and `fromRgbF` wants channels from 0 to 1:
      // from 0.2 to 1 at progress 1.1 gives 1.08, which is cut to 1.
      return std::clamp<float>(std::lerp((from.*channel)(), (to.*channel)(), progress), 0, 1);
    };
    apply(QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF), mix(&QColor::blueF), mix(&QColor::alphaF)));
  });
}

Tween Tweens::Fade(QQuickItem* item, double opacity, double seconds) {
  return Start(item, seconds, [=]() -> Apply {
    return [=, from = item->opacity()](double progress) { item->setOpacity(std::lerp(from, opacity, progress)); };
  });
}

Tween Tweens::Move(QQuickItem* item, QPointF position, double seconds, bool snap) {
  return Start(item, seconds, [=, rect = RectTransform(item)]() -> Apply {
    return [=, from = rect.AnchoredPosition()](double progress) {
      // From (0, 0) to (10, 6), progress 0.25 gives (2.5, 1.5), which `snap` turns into (3, 2).
      const QPointF point = from + (position - from) * progress;
      rect.SetAnchoredPosition(snap ? QPointF(point.toPoint()) : point);
    };
  });
}

Tween Tweens::MoveX(QQuickItem* item, double x, double seconds, bool snap) {
  const auto read = [](RectTransform rect) { return rect.AnchoredPosition().x(); };
  return Dimension(item, read, &RectTransform::SetAnchoredX, x, seconds, snap);
}

Tween Tweens::MoveY(QQuickItem* item, double y, double seconds, bool snap) {
  const auto read = [](RectTransform rect) { return rect.AnchoredPosition().y(); };
  return Dimension(item, read, &RectTransform::SetAnchoredY, y, seconds, snap);
}

Tween Tweens::Scale(QQuickItem* item, double scale, double seconds) {
  return Dimension(item, &RectTransform::Scale, &RectTransform::SetScale, scale, seconds);
}

Tween Tweens::Rotate(QQuickItem* item, double degrees, double seconds) {
  return Dimension(item, &RectTransform::Rotation, &RectTransform::SetRotation, degrees, seconds);
}

Tween Tweens::Width(QQuickItem* item, double width, double seconds) {
  return Dimension(item, &RectTransform::Width, &RectTransform::SetWidth, width, seconds);
}

Tween Tweens::Height(QQuickItem* item, double height, double seconds) {
  return Dimension(item, &RectTransform::Height, &RectTransform::SetHeight, height, seconds);
}

void Tweens::Kill(const QObject* target) {
  // Only marks the tweens and leaves the list as it is, so a callback can call this during a step;
  // the runner removes them.
  for (const auto& tween : Running()) tween->over |= tween->target == target;
}

bool Tweens::IsTweening(const QObject* target) {
  // A killed tween stays in the list until the runner's next step, so being listed is not enough.
  return std::any_of(Running().begin(), Running().end(),
                     [=](const auto& tween) { return tween->IsActive() && tween->target == target; });
}
