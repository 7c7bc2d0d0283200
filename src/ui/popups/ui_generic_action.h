#pragma once

#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

/// A choice that sends the label pressed as its event. Arguments: [listener, title, description, labels...].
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
