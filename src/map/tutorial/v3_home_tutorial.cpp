/*
 * Keeps the picture over the map in step with the pager: each page change fades the old overlay
 * out and the new one in. The pager drives this through its event, from Setup until Close
 * unsubscribes.
 */
#include "map/tutorial/v3_home_tutorial.h"

#include "engine/tween/tween.h"

void V3HomeTutorial::Setup(const Args&) {
  horizontalScrollSnap->onPageChanged.Subscribe(this, &V3HomeTutorial::OnPageChanged);
  OnPageChanged(0);
}

void V3HomeTutorial::OnPageChanged(int page) {
  if (page == currentPage || !mapOverlays.HasIndex(page)) return;
  // At the first page the old index is -1, which FadeOverlay ignores.
  FadeOverlay(std::exchange(currentPage, page), 0, fadeOutAnimationTime);
  FadeOverlay(page, 1, fadeInAnimationTime);
}

void V3HomeTutorial::FadeOverlay(int page, double opacity, double seconds) {
  if (!mapOverlays.HasIndex(page)) return;
  Tweens::Kill(mapOverlays[page]);
  Tweens::Fade(mapOverlays[page], opacity, seconds);
}

void V3HomeTutorial::OnNextClicked() {
  currentPage < mapOverlays.Count() - 1 ? horizontalScrollSnap->NextScreen() : Close();
}

void V3HomeTutorial::Close() {
  // A repeated call must not raise onHide again.
  if (IsClosing()) return;
  UIPopupBase::Close();
  horizontalScrollSnap->onPageChanged.Unsubscribe(this);
  FadeOverlay(currentPage, 0, fadeOutAnimationTime);
  onHide.Raise();
}

QML_TYPE(V3HomeTutorial)
#include "moc_v3_home_tutorial.cpp"
