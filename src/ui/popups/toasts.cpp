/*
 * Fills toasts from their records and runs their life: slide in, stay for `timeToShow` seconds,
 * then close. `Setup` has to come before the animation, which measures the filled panel. The
 * clickable and feedback toasts pass just a text to `SetupText`, so they keep the default time.
 */
#include "ui/popups/toasts.h"

#include "engine/tween/tween.h"

UIPopupMessage::UIPopupMessage() {
  undraggable = true;
  takesBackKey = false;
}

void UIPopupMessage::Setup(const Args& args) { SetupText(OpenedAs<MessageToastArgs, WarningToastArgs>(args)); }

void UIPopupMessage::SetupText(const MessageToastArgs& toast) {
  text->SetText(toast.text);
  // A record without `seconds` leaves the time as it was.
  timeToShow = toast.seconds.value_or(timeToShow);
}

void UIPopupMessage::ShowAnimation(Callback onFinish, Callback onUpdate) {
  const RectTransform panel(backRect);
  // The new text can change the height, so the layout is rebuilt before it is read. A panel 120
  // high then starts at 120 and slides to 0.
  panel.RebuildLayout();
  panel.SetAnchoredY(panel.Height());
  const Tween slide = Tweens::MoveY(backRect, 0, animationTime, true);
  if (onUpdate) slide.OnUpdate(this, onUpdate);
  if (onFinish) slide.OnComplete(this, onFinish);
  // The wait starts when the slide ends, so the animation does not shorten it.
  slide.OnComplete(this, [this] { After(timeToShow, [this] { Close(); }); });
}

void UIPopupMessage::HideAnimation(Callback onFinish) {
  const Tween slide = Tweens::MoveY(backRect, backRect->height(), animationTime, true).SetEase(Ease::InQuad);
  slide.OnUpdate(this, [this] { meClosingNow = true; });
  if (onFinish) slide.OnComplete(this, onFinish);
}

void UIClickablePopup::Setup(const Args& args) {
  const auto toast = args.Opened<ClickableToastArgs>();
  SetupText({.text = toast.text});
  onClickedAction = toast.onClicked;
}

void UIClickablePopup::OnPopupClicked() {
  // The action is taken out before it runs, so a second tap while the toast is closing does not
  // run it again.
  if (const auto action = std::exchange(onClickedAction, nullptr)) Guarded(action);
  Close();
}

void UIFeedbackMessage::Setup(const Args& args) {
  const auto toast = args.Opened<FeedbackToastArgs>();
  SetupText({.text = toast.text});
  title->SetText(toast.title);
  feedbackIcon->setVisible(toast.isReportOrFeedbackPanel);
}

QML_TYPE(UIPopupMessage)
QML_TYPE(UIClickablePopup)
QML_TYPE(UIFeedbackMessage)

#include "moc_toasts.cpp"
