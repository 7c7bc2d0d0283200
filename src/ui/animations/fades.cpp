/*
 * Runs an opacity tween between a begin and an end event, with the reading and writing of the
 * opacity left to virtual methods.
 */
#include "ui/animations/fades.h"

#include "ui/widgets/colorizers.h"

void FadeInOutCanvasGroup::Fade(double alpha, int ease, const Event<>& begin, const Event<>& end) {
  begin.Raise();
  fade.Kill();
  // Starts at the current opacity, so that a fade that cuts another short doesn't jump.
  fade = Tweens::Value(this, Alpha(), alpha, duration, [this](double value) { SetAlpha(value); })
             .SetEase(static_cast<Ease>(ease))
             .OnComplete(this, [&end] { end.Raise(); });
}

void FadeInOutCanvasGroup::Reset(double alpha) {
  fade.Kill();
  SetAlpha(alpha);
}

double FadeInOutImage::Alpha() const { return Tint::Of(Target()).alphaF(); }

void FadeInOutImage::SetAlpha(double alpha) {
  QColor color = Tint::Of(Target());
  color.setAlphaF(std::clamp(alpha, 0.0, 1.0));
  Tint::Set(Target(), color);
}

QML_TYPE(FadeInOutCanvasGroup)
QML_TYPE(FadeInOutImage)
QML_TYPE(FadeInOutSVGImage)

#include "moc_fades.cpp"
