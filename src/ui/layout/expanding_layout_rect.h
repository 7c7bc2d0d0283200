#pragma once

#include <QVector4D>

#include "ui/layout/expanding_rect.h"
#include "ui/layout/layout_element_extended.h"

/// Expands and shrinks the room that an item takes in a layout, and with it the padding of a group.
class ExpandingLayoutRect : public ExpandingRect {
  Q_OBJECT
  /// Every animation makes the target's preferred size the expanded size.
  OPTIONAL_FIELD(bool, fitToSize, false)
  FIELD(LayoutElementExtended*, target)
  /// An anchored item, whose anchor margins are its padding.
  OPTIONAL_FIELD(QQuickItem*, group, nullptr)
  /// Right, left, top and bottom.
  OPTIONAL_FIELD(QVector4D, expandedGroupSize, {})
  OPTIONAL_FIELD(QVector4D, shrinkedGroupSize, {})

 protected:
  QSizeF CurrentSize() const override { return {target->PreferredWidth(), target->PreferredHeight()}; }
  void ApplySize(Qt::Orientation axis, double size) override;
  QSizeF BeginAnimation(bool isExpand) override;

 private:
  void AnimatePadding(const char* margin, float goal);
};
