#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/widgets/arc.h"

/// A ring that fills in one direction and empties in the other, and turns. It draws only while it can be seen.
class QuickLoadingIndicator : public Component {
  Q_OBJECT
  FIELD(Arc*, icon)
  OPTIONAL_FIELD(double, fillDuration, 0.8)
  /// One of QML's `Easing` types.
  OPTIONAL_FIELD(int, fillCurve, Ease::InOutQuad)
  /// Seconds for a whole turn; 0 leaves the ring unturned.
  OPTIONAL_FIELD(double, turnDuration, 0)

 protected:
  void OnEnabled() override { t = 0; }
  void Update() override;
  bool AsksForFrames() const override { return true; }

 private:
  double t = 0;
};

/// The shimmer of a placeholder. Its phase depends on its place, so that the shimmer runs diagonally over a list. It
/// draws only while it can be seen.
class SkeletonFadeImageAnimation : public Component {
  Q_OBJECT

 protected:
  void OnEnabled() override { StartRoutine(TakePhaseOnceLaidOut()); }
  void Update() override;
  bool AsksForFrames() const override { return true; }

 private:
  Task TakePhaseOnceLaidOut();

  double t = 0;
};
