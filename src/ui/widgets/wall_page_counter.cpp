/*
 * Writes a page counted from 0 as text counted from 1, and fades the group around a page change.
 */
#include "ui/widgets/wall_page_counter.h"

#include "engine/text/format.h"
#include "engine/tween/tween.h"

namespace {
constexpr double FADE_SECONDS = 0.25;
constexpr double STAY_SECONDS = 1;
}  // namespace

void WallPageCounter::SetTotalPages(int count) {
  totalPages = count;
  OnPageChanged(currentPage);
}

void WallPageCounter::OnPageChanged(int pageNumber) {
  currentPage = pageNumber;
  pagesText->SetText(Format("{0} / {1}", currentPage + 1, totalPages));
}

void WallPageCounter::OnPageChangeStart() {
  // Stops a fade-out that may still be waiting, or it could hide the counter in the middle of a
  // drag.
  Tweens::Kill(canvasGroup);
  Tweens::Fade(canvasGroup, 1, FADE_SECONDS);
}

void WallPageCounter::OnPageChangeEnd(int pageNumber) {
  OnPageChanged(pageNumber);
  // The counter is gone 1.25 seconds after the page settles: 1 of delay and 0.25 of fading.
  Tweens::Fade(canvasGroup, 0, FADE_SECONDS).SetDelay(STAY_SECONDS);
}

QML_TYPE(WallPageCounter)

#include "moc_wall_page_counter.cpp"
