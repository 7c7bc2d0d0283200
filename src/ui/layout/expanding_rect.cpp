/*
 * Turns each request into a numbered tween from the present size to a goal. Subclasses supply the
 * present size, may change the goal in `BeginAnimation`, and receive each step through
 * `ApplySize`. The latest number decides which tween may still move the target and clear the
 * animating flag.
 */
#include "ui/layout/expanding_rect.h"

#include <cmath>

#include "engine/scroll/axis.h"

void ExpandingRect::Expand(std::function<void()> onFinish, bool instant) {
  if (!AreHooksEnabled()) return;
  // The width of this item goes into the goal, so its layout has to be up to date before that is
  // read.
  if (expandOffsetTarget) RectTransform(expandOffsetTarget).RebuildLayout();
  Animate(true, std::move(onFinish), instant);
}

void ExpandingRect::Shrink(std::function<void()> onFinish, bool instant) {
  if (AreHooksEnabled()) Animate(false, std::move(onFinish), instant);
}

Task ExpandingRect::ExpandAfterLayout() {
  co_await NextFrame();
  if (expandOffsetTarget) Expand();
}

QSizeF ExpandingRect::BeginAnimation(bool isExpand) {
  // An expanded size of 200 x -1 with an offset item 50 wide gives 250 x -1, so the height stays
  // out of the animation.
  return isExpand ? expandedSize + QSizeF(expandOffsetTarget ? expandOffsetTarget->width() : 0, 0) : shrinkedSize;
}

void ExpandingRect::Animate(bool isExpand, std::function<void()> onFinish, bool instant) {
  (isExpand ? OnBeginExpand : OnBeginShrink).Raise();
  const QSizeF goal = BeginAnimation(isExpand);
  const int animation = ++lastAnimation;
  isAnimating = true;
  isExpanded = isExpand;

  // An animation that a later one overtakes still reports its end, but no longer moves anything.
  const auto begin = [=, this] {
    // The start size is read when `begin` runs, so an overtaking animation goes on from wherever
    // the last one got to.
    return [=, this, from = CurrentSize()](double progress) {
      for (const Axis axis : {Qt::Horizontal, Qt::Vertical}) {
        if (animation != lastAnimation || Along(axis, goal) < 0) continue;
        ApplySize(axis, std::lerp(Along(axis, from), Along(axis, goal), progress));
      }
    };
  };
  Tweens::Start(this, instant ? 0 : duration, begin).SetEase(EaseType()).OnComplete(this, [=, this] {
    // Callback and event still see the animation as running. If one of them starts another, the
    // numbers differ below and the flag is left to the newer one.
    if (onFinish) onFinish();
    (isExpand ? OnEndExpand : OnEndShrink).Raise();
    if (animation == lastAnimation) isAnimating = false;
  });
}

void ExpandingRectTransform::ApplySize(Axis axis, double size) {
  axis == Qt::Vertical ? RectTransform(target).SetHeight(size) : RectTransform(target).SetWidth(size);
}

QML_TYPE(ExpandingRectTransform)

#include "moc_expanding_rect.cpp"
