#pragma once

#include "engine/scene/component.h"

/// The app-wide font scale, `AppWide<DynamicTextSizeObserver>()`. Every label and input shows its designed size times
/// this scale.
struct DynamicTextSizeObserver {
  /// Calls `apply` with the scale now and at each `OnTextSizeChanged`, as long as `follower` lives.
  static void Follow(const QObject* follower, const std::function<void(double)>& apply);

  /// What new followers start with. Whoever changes it raises the event for the existing ones.
  double FontScale = 1;
  Event<double> OnTextSizeChanged;
};

/// Makes the implicit size of its scene object follow the font scale.
class LayoutElementSizeByFontScale : public Component {
  Q_OBJECT

 protected:
  void OnStarted() override;
};
