#include "ui/popups/toasts.h"

#include "engine/text/format.h"
#include "engine/tween/tween.h"

namespace {
QString TextForm(const Arg& value) {
  if (const auto flag = value.Get<bool>()) return ToText(*flag);
  return value.Get<int>() || value.Get<double>() ? ToText(value.Number()) : value.Text();
}
}  // namespace

UIPopupMessage::UIPopupMessage() {
  undraggable = true;
  takesBackKey = false;
}

void UIPopupMessage::Setup(const Args& args) {
  if (!args[0].IsNone()) text->SetText(TextForm(args[0]));
  timeToShow = args.Number(1, timeToShow);
}

void UIPopupMessage::ShowAnimation(Callback onFinish, Callback onUpdate) {
  const RectTransform panel(backRect);
  panel.RebuildLayout();
  panel.SetAnchoredY(panel.Height());
  const Tween slide = Tweens::MoveY(backRect, 0, animationTime, true);
  if (onUpdate) slide.OnUpdate(this, onUpdate);
  if (onFinish) slide.OnComplete(this, onFinish);
  slide.OnComplete(this, [this] { After(timeToShow, [this] { Close(); }); });
}

void UIPopupMessage::HideAnimation(Callback onFinish) {
  const Tween slide = Tweens::MoveY(backRect, backRect->height(), animationTime, true).SetEase(Ease::InQuad);
  slide.OnUpdate(this, [this] { meClosingNow = true; });
  if (onFinish) slide.OnComplete(this, onFinish);
}

void UIClickablePopup::Setup(const Args& args) {
  UIPopupMessage::Setup({args[0]});
  onClickedAction = args.Callback(1);
}

void UIClickablePopup::OnPopupClicked() {
  if (const auto action = std::exchange(onClickedAction, nullptr)) Guarded(action);
  Close();
}

void UIFeedbackMessage::Setup(const Args& args) {
  UIPopupMessage::Setup({args[0]});
  title->SetText(args.Text(1));
  feedbackIcon->setVisible(args.Flag(2));
}

QML_TYPE(UIPopupMessage)
QML_TYPE(UIClickablePopup)
QML_TYPE(UIFeedbackMessage)

#include "moc_toasts.cpp"
