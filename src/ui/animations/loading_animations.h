#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/widgets/arc.h"

/// A ring that fills in one direction and empties in the other.
class QuickLoadingIndicator : public Component {
  Q_OBJECT
  FIELD(Arc*, icon)
  OPTIONAL_FIELD(double, fillDuration, 0.8)
  /// One of QML's `Easing` types.
  OPTIONAL_FIELD(int, fillCurve, Ease::InOutQuad)

 protected:
  void OnEnabled() override { t = 0; }
  void Update() override;

 private:
  double t = 0;
};

/// The shimmer of a placeholder. Its phase depends on its place, so that the shimmer runs diagonally over a list.
class SkeletonFadeImageAnimation : public Component {
  Q_OBJECT

 protected:
  void OnEnabled() override { StartRoutine(TakePhaseOnceLaidOut()); }
  void Update() override;

 private:
  Task TakePhaseOnceLaidOut();

  double t = 0;
};
