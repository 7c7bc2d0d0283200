#include "ui/animations/loading_animations.h"

#include "engine/scene/objects.h"
#include "engine/scroll/scroll_view.h"

namespace {
constexpr double SHIMMER_HALF_CYCLE = 0.4;
constexpr double SHIMMER_MIN_ALPHA = 0.25;
constexpr double SHIMMER_POSITION_FACTOR = 0.001;

/// Rises from 0 to 1 and falls back, once every 2.
double PingPong(double t) { return std::abs(std::remainder(t, 2)); }
}  // namespace

// Both keep their time while they show nothing, so that they come back in step (the indicator's turn aside), but
// change nothing then: a change under a screen or beyond a list's view would only have the window drawn again,
// unchanged, when the loop wakes for other work.
void QuickLoadingIndicator::Update() {
  t += Time::Delta() / fillDuration;
  if (!Objects::IsShown(Item())) return;
  const QEasingCurve curve(static_cast<Ease>(fillCurve));
  icon->SetFillAmount(std::clamp(curve.valueForProgress(PingPong(t)), 0.0, 1.0));
  icon->SetClockwise(std::fmod(std::ceil(t), 2) == 0);
  if (turnDuration > 0) icon->setRotation(std::fmod(icon->rotation() + 360 * Time::Delta() / turnDuration, 360));
}

Task SkeletonFadeImageAnimation::TakePhaseOnceLaidOut() {
  co_await NextFrame();
  co_await NextFrame();
  // Where its list places it, which may keep it far off while it lies beyond the view.
  const QPointF position = ScrollView::PlacedOnScreen(Item(), Item()->transformOriginPoint());
  t = (position.y() - position.x()) * SHIMMER_POSITION_FACTOR;
  Item()->setOpacity(1);
}

void SkeletonFadeImageAnimation::Update() {
  t += Time::Delta() / SHIMMER_HALF_CYCLE;
  if (Objects::IsShown(Item())) Item()->setOpacity(1 - (1 - SHIMMER_MIN_ALPHA) * PingPong(t));
}

QML_TYPE(QuickLoadingIndicator)
QML_TYPE(SkeletonFadeImageAnimation)

#include "moc_loading_animations.cpp"
