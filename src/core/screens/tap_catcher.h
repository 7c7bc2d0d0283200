#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// Makes its object take taps, without the looks of a button.
class TapCatcher : public Component, public IPressHandler {
 public:
  /// Lays an invisible catcher over everything inside `item`.
  static void Cover(QQuickItem* item) {
    auto* cover = new QQuickItem(item);
    cover->setSize(item->size());
    cover->setZ(std::numeric_limits<double>::max());
    AddComponent<TapCatcher>(cover);
  }

  void OnPointerClick(const PointerEvent&) override { onTapped.Raise(); }

  Event<> onTapped;
};
