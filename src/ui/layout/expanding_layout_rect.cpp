/*
 * Carries the base class's size animation into a layout element. Each step is written as both
 * preferred and minimum size, so that a crowded layout does not squeeze the item. The group's
 * margins move in tweens of their own, started from the same hook.
 */
#include "ui/layout/expanding_layout_rect.h"

#include <QQmlProperty>
#include <cmath>

void ExpandingLayoutRect::ApplySize(Qt::Orientation axis, double size) {
  if (axis == Qt::Vertical) {
    target->SetPreferredHeight(size);
    target->SetMinHeight(size);
  } else {
    target->SetPreferredWidth(size);
    target->SetMinWidth(size);
  }
}

QSizeF ExpandingLayoutRect::BeginAnimation(bool isExpand) {
  const QSizeF heldGoal = ExpandingRect::BeginAnimation(isExpand);
  if (fitToSize) expandedSize = CurrentSize();
  if (group) {
    const QVector4D padding = isExpand ? expandedGroupSize : shrinkedGroupSize;
    AnimatePadding("anchors.topMargin", padding.z());
    AnimatePadding("anchors.bottomMargin", padding.w());
    AnimatePadding("anchors.rightMargin", padding.x());
    AnimatePadding("anchors.leftMargin", padding.y());
  }
  // A size newly taken by `fitToSize` counts from the next animation on, except with an offset
  // target, where the goal is worked out again.
  return expandOffsetTarget ? ExpandingRect::BeginAnimation(isExpand) : heldGoal;
}

void ExpandingLayoutRect::AnimatePadding(const char* margin, float goal) {
  const QQmlProperty property(group, margin);
  // Margins move in whole units: a goal of 12.7 is cut to 12, and each step on the way is rounded.
  Tweens::Value(group, property.read().toDouble(), std::trunc(goal), duration,
                [property](double value) { property.write(std::round(value)); });
}

QML_TYPE(ExpandingLayoutRect)

#include "moc_expanding_layout_rect.cpp"
