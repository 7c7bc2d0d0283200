#pragma once

#include "core/screens/records/ui_screens.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"

/// A toast: slides down from the top edge, stays a while and leaves by itself.
class UIPopupMessage : public UIPopupBase {
  Q_OBJECT
  FIELD(Label*, text)
  OPTIONAL_FIELD(double, animationTime, 0.5)
  OPTIONAL_FIELD(double, timeToShow, 2)

 public:
  UIPopupMessage();

  void Setup(const Args& args) override;
  void ShowAnimation(Callback onFinish, Callback onUpdate) override;
  void HideAnimation(Callback onFinish) override;

 protected:
  void SetupText(const MessageToastArgs& toast);
};

/// A toast that does something when tapped.
class UIClickablePopup : public UIPopupMessage {
  Q_OBJECT

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPopupClicked();

 private:
  Callback onClickedAction;
};

/// A toast with a title.
class UIFeedbackMessage : public UIPopupMessage {
  Q_OBJECT
  FIELD(Label*, title)
  FIELD(QQuickItem*, feedbackIcon)

 public:
  void Setup(const Args& args) override;
};
