/*
 * Turns vertical drags into panel heights and sideways pulls into calls on the pager. A drag
 * records its starting height, moves the panel, and ends in FinishDrag, either at a threshold or
 * on release; the panel then glides to its rest height. The pin beside it runs endless tweens for
 * as long as it is enabled.
 */
#include "feed/highlights/highlights_drag_controller.h"

namespace {
// Shares of the screen's height beyond which the panel does not follow.
constexpr double MAXIMUM_SHARE = 0.9;
constexpr double MINIMUM_SHARE = 0.1;
// Shares of the panel's height at which a drag changes the state without waiting for the release.
constexpr double UP_THRESHOLD = 1.15;
constexpr double DOWN_THRESHOLD = 0.9;
constexpr double LEFT_PULL = 1.5;
constexpr double TOLERANCE = 0.5;
constexpr double PIN_DELAY = 0.2;
}  // namespace

void HighlightsDragController::OnCreated() {
  isLaidOut = true;
  Item()->setHeight(restHeight);
  highlightsScrollRect->onBeginDrag.Subscribe(this, [this] { isScrollReadReady = true; });
  highlightsScrollRect->onDrag.Subscribe(this, [this] { CheckOverScroll(overScrollFactor * Screen::Width()); });
  highlightsScrollRect->onEndDrag.Subscribe(this, [this] { CheckOverScroll(TOLERANCE); });
}

void HighlightsDragController::SetRestHeight(double height) {
  restHeight = height;
  // Before OnCreated the height is only stored, and OnCreated then applies it without animation.
  if (isLaidOut) SnapToRest();
}

void HighlightsDragController::SnapToRest() {
  snap.Kill();
  snap = Tweens::Height(Item(), restHeight, snapBackAnimationDuration).SetEase(Ease::OutCubic);
}

void HighlightsDragController::OnBeginDrag(const PointerEvent&) {
  snap.Kill();
  startedDragging = true;
  startingHeight = Item()->height();
  direction = DragDirection::None;
}

void HighlightsDragController::OnDrag(const PointerEvent& event) {
  if (!startedDragging || event.delta.y() == 0) return;
  const bool up = event.delta.y() > 0;
  direction = up ? DragDirection::Up : DragDirection::Down;
  // Measured from where the drag began, not from the present height: on a screen of 1000, a panel
  // that started at 920 does not follow upwards.
  const double share = startingHeight / Screen::Height();
  if (up ? share > MAXIMUM_SHARE : share < MINIMUM_SHARE) return;
  const double height = Item()->height() + event.delta.y();
  Item()->setHeight(height);
  // From 400, passing 460 or falling below 360 finishes the drag at once; the rest of the gesture
  // is then ignored, as startedDragging is false.
  if (height > UP_THRESHOLD * startingHeight || height < DOWN_THRESHOLD * startingHeight) FinishDrag(true);
}

void HighlightsDragController::OnEndDrag(const PointerEvent&) {
  if (!startedDragging) return;
  const double growth = Item()->height() - startingHeight;
  // The last movement must agree with the net change: 40 up and then 10 back leaves growth at 30
  // but the direction Down, so the state stays.
  FinishDrag(direction == DragDirection::Up ? growth > 0 : growth < 0);
}

void HighlightsDragController::FinishDrag(bool changesState) {
  startedDragging = false;
  if (changesState) highlightsPopup->PanelDragged(direction);
  SnapToRest();
}

void HighlightsDragController::CheckOverScroll(double allowance) {
  const double position = highlightsScrollRect->ScrollPosition();
  // On a screen 400 wide with the default factor, a drag counts beyond 60 on the right and 90 on
  // the left. On release the allowance is TOLERANCE, so almost any overshoot counts.
  const bool farRight = position > highlightsScrollRect->MaxScrollPosition() + allowance;
  if (!farRight && position >= -LEFT_PULL * allowance) return;
  // One report for each drag: onBeginDrag sets the flag again.
  if (!std::exchange(isScrollReadReady, false)) return;
  farRight ? highlightsPopup->OnScrollFarRight() : highlightsPopup->OnScrollFarLeft();
  After(0, [this] { highlightsScrollRect->StopMovement(); });
}

void HighlightPin::OnEnabled() {
  Item()->setScale(0);
  pinPointTransform->setScale(1);
  pinPointTransform->setOpacity(1);
  Tweens::Scale(Item(), 1, 0.35).SetDelay(PIN_DELAY);
  for (const Tween& pulse : {Tweens::Fade(pinPointTransform, 0, 1), Tweens::Scale(pinPointTransform, 2, 1)}) {
    pulse.SetDelay(PIN_DELAY).SetEase(Ease::OutQuint).SetLoops(Tween::FOREVER);
  }
  Tweens::Value(pinTransform, 0, -12, 0.5, [this](double y) { pinTransform->setY(y); })
      .SetDelay(PIN_DELAY)
      .SetLoops(Tween::FOREVER, true);
}

void HighlightPin::OnDisabled() {
  // The loops have no end of their own, and OnEnabled would start a second set over them.
  for (const QQuickItem* item : {Item(), pinTransform, pinPointTransform}) Tweens::Kill(item);
}

QML_TYPE(HighlightsDragController)
QML_TYPE(HighlightPin)

#include "moc_highlights_drag_controller.cpp"
