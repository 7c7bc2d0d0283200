#pragma once

#include "engine/scroll/scroll_view.h"

/// Centring an item in a scroll view.
namespace UIExtensions {

/// The normalised position that puts `target` in the middle of the view. Nothing scrolls.
inline double GetCenterPosition(const ScrollView* scrollRect, QQuickItem* target, Axis axis) {
  return scrollRect->CenterPosition(target, axis);
}

inline constexpr auto ScrollToCenter = GetCenterPosition;

}  // namespace UIExtensions
