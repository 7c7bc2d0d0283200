#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Fades its object, with all that is inside it, between two opacities.
class FadeInOutCanvasGroup : public Component {
  Q_OBJECT
  OPTIONAL_FIELD(double, fadeInTarget, 1)
  OPTIONAL_FIELD(double, fadeOutTarget, 0)
  OPTIONAL_FIELD(double, duration, 0)
  /// One of QML's `Easing` types.
  OPTIONAL_FIELD(int, inEaseType, Ease::OutExpo)
  OPTIONAL_FIELD(int, outEaseType, Ease::OutExpo)

 public:
  /// Each of these stops a fade that still runs.
  Q_INVOKABLE void FadeIn() { Fade(fadeInTarget, inEaseType, OnBeginFadeIn, OnEndFadeIn); }
  Q_INVOKABLE void FadeOut() { Fade(fadeOutTarget, outEaseType, OnBeginFadeOut, OnEndFadeOut); }
  Q_INVOKABLE void ResetToIn() { Reset(fadeInTarget); }
  Q_INVOKABLE void ResetToOut() { Reset(fadeOutTarget); }
  QQuickItem* Target() const { return Item(); }

  Event<> OnBeginFadeIn;
  Event<> OnBeginFadeOut;
  Event<> OnEndFadeIn;
  Event<> OnEndFadeOut;

 private:
  virtual double Alpha() const { return Target()->opacity(); }
  virtual void SetAlpha(double alpha) { Target()->setOpacity(alpha); }
  void Fade(double alpha, int ease, const Event<>& begin, const Event<>& end);
  void Reset(double alpha);

  Tween fade;
};

/// Fades only the colour of the picture or panel that it lies in.
class FadeInOutImage : public FadeInOutCanvasGroup {
  Q_OBJECT

  double Alpha() const override;
  void SetAlpha(double alpha) override;
};

/// The same for an icon.
class FadeInOutSVGImage : public FadeInOutImage {
  Q_OBJECT
};
