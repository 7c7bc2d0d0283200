#pragma once

#include <QStringList>

#include "engine/base/event.h"

/// The screen and its on-screen keyboard.
class IDisplay {
 public:
  virtual ~IDisplay() = default;

  virtual bool IsLandscape() const = 0;
  /// Whether a notch cuts into the top of the screen.
  virtual bool HasNotch() const = 0;
  virtual void HideKeyboard() = 0;

  /// The names of the graphics quality levels, lowest first.
  static QStringList QualityNames() { return {"Fastest", "Fast", "Simple", "Good"}; }

  /// In screen pixels; 0 while there is no keyboard on the screen.
  Reactive<int> keyboardHeight;
  /// An index into `QualityNames`. The lowest level draws no shadows.
  Reactive<int> qualityLevel{3};
};
