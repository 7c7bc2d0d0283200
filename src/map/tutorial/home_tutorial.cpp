/*
 * Walks through a list of bubbles, each of which may open a screen and point at an object in it.
 * OnPressNext advances the index, ShowBubble sets the texts and positions at once, and the Reveal
 * routine does what takes time: opening the screen, waiting and fading in.
 */
#include "map/tutorial/home_tutorial.h"

#include "engine/tween/tween.h"

namespace {

constexpr double POPUP_WAIT = 1;

}  // namespace

void HomeTutorial::OnPressNext() {
  if (tutorialBubble.HasIndex(++currentBubble)) return ShowBubble();
  CloseFocusedPopup();
  Close();
}

void HomeTutorial::Close() {
  UIPopupBase::Close();
  // Listeners are told once: after the clearing, another Close finds none left to call.
  onHide.Raise();
  onHide.Clear();
}

void HomeTutorial::ShowBubble() {
  const TutorialBubbble* bubble = tutorialBubble[currentBubble];
  titleLabel->SetText(bubble->title);
  textLabel->SetText(bubble->text);
  // The mask starts from the zero position, which it keeps if the bubble names no object or the
  // object is not found.
  RectTransform(maskFocus).SetAnchoredPosition({});
  RectTransform(maskFocus).SetSize(bubble->focusSize);
  RectTransform(bubbleTransform).SetAnchoredPosition(BubbleOffset(bubble->focusPosition));
  Restart(showing, Reveal(bubble));
}

QPointF HomeTutorial::BubbleOffset(TutorialBubbble::FocusPosition position) const {
  using enum TutorialBubbble::FocusPosition;
  if (position == CE) return {};
  // With offsets of 100 and 50, NE gives (100, 50) and SW gives (-100, -50).
  return {position == NE || position == SE ? bubbleXOffset : -bubbleXOffset,
          position == NE || position == NW ? bubbleYOffset : -bubbleYOffset};
}

Task HomeTutorial::Reveal(const TutorialBubbble* bubble) {
  Tweens::Kill(Item());
  Item()->setOpacity(0);
  Objects::SetActive(List<QQuickItem*>{bubbleTransform, maskFocus}, false);
  if (!bubble->openPopupName.isEmpty()) {
    // Successive bubbles about the same screen keep it open and skip the wait.
    if (!focusedPopup || focusedPopup->Id() != bubble->openPopupName) {
      CloseFocusedPopup();
      focusedPopup = uiSystem->ShowPopup(bubble->openPopupName);
      co_await Seconds(POPUP_WAIT);
    }
    // The tour goes back on top of its siblings, or a newly opened screen could cover it.
    Rect().SetAsLastSibling();
  }
  if (QQuickItem* focus = bubble->focusObjectName.isEmpty() ? nullptr : Objects::Find(bubble->focusObjectName)) {
    RectTransform(maskFocus).SetScreenPosition(RectTransform(focus).ScreenRect().center());
  }
  Objects::SetActive(bubbleTransform, true);
  co_await NextFrame();
  Objects::SetActive(maskFocus, true);
  Tweens::Fade(Item(), 1, fadeDuration).SetEase(Ease::InQuad);
}

void HomeTutorial::CloseFocusedPopup() {
  if (focusedPopup) focusedPopup->Close();
}

QML_TYPE(TutorialBubbble)
QML_TYPE(HomeTutorial)
#include "moc_home_tutorial.cpp"
