/*
 * Animates a post's overlay, keeps the page dots in place and turns taps on address links into an
 * event. The animation controller moves two progress values and announces a change of the
 * minimized state as its tween starts; the pagination controller then stops or resumes following
 * the block.
 */
#include "feed/pager/overlay_helpers.h"

void V3FeedFrontPanelAnimationController::SetReadMore(bool expanded) {
  isReadMore = expanded;
  Animate(&expansion, expanding, expanded);
}

void V3FeedFrontPanelAnimationController::SetMinimized(bool minimized) {
  // The exchange stores the new state and returns the old one, so a repeated call neither restarts
  // the tween nor raises the event again.
  if (minimized == std::exchange(isPostDataMinimized, minimized)) return;
  Animate(&minimization, minimizing, minimized);
  OnPostMinimized.Raise(minimized);
}

void V3FeedFrontPanelAnimationController::PostWillFocus() {
  // Called first for its event, which lets the dots follow again. The tween it may start is killed
  // below, and both values jump to 0.
  SetMinimized(false);
  isReadMore = false;
  expanding.Kill();
  minimizing.Kill();
  expansion = minimization = 0;
  emit progressChanged();
}

void V3FeedFrontPanelAnimationController::Animate(double* progress, Tween& tween, bool forwards) {
  // The pointer is captured by value and stays usable because it points to a member of this
  // object.
  const auto apply = [=, this](double value) {
    *progress = value;
    emit progressChanged();
  };
  // Two tweens would fight over one value. The new one starts from the current progress, so
  // reversing at 0.4 runs from there without a jump.
  tween.Kill();
  tween =
      Tweens::Value(this, *progress, forwards ? 1 : 0, animationTime, apply).SetEase(static_cast<Ease>(animationEase));
}

void V3FeedPaginationPositionController::OnCreated() {
  animationController->OnPostMinimized.Subscribe(this, [this](bool minimized) {
    followRTToAnchorAbove = !minimized;
    if (minimized) RectTransform(paginationRT).SetAnchoredY(0);
  });
}

void V3FeedPaginationPositionController::LateUpdate() {
  if (!followRTToAnchorAbove || !paginationRT->isVisible()) return;
  const RectTransform dots(paginationRT);
  const QRectF block = RectTransform(rtToAnchorAbove).ScreenRect();
  // For a block at 100 with height 200 and spacing 10, dots at 290 have to rise by 20. Differences
  // under 1 are ignored, which avoids moving the dots for rounding noise.
  const double rise = block.y() + block.height() + spacing - dots.ScreenRect().y();
  if (std::abs(rise) >= 1) dots.SetAnchoredY(dots.AnchoredPosition().y() + rise);
}

void V3FeedAddressLinkHandler::OnCreated() {
  titleText->onLinkClicked.Subscribe(this, [this](const QString& id, const QString&) {
    if (id.startsWith("address")) OnAddressLinkClicked.Raise();
  });
}

QML_TYPE(V3FeedFrontPanelAnimationController)
QML_TYPE(V3FeedPaginationPositionController)
QML_TYPE(V3FeedAddressLinkHandler)

#include "moc_overlay_helpers.cpp"
