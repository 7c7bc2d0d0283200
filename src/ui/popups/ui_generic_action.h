#pragma once

#include "core/screens/records/ui_screens.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

/// A choice that sends the label pressed as its event.
class UIGenericAction : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, title)
  FIELD(Label*, desc)
  LIST_FIELD(Button, buttons)

 public:
  void Setup(const Args& args) override;

 private:
  void OnClickButton(int index);
};
