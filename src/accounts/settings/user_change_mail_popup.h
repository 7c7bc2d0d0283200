#pragma once

#include "core/events/custom_event.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"

/// Has a code sent to a new e-mail address, and hands over to its verification.
class UserChangeMailPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, sendCheckEmailRequest)
  FIELD(InputField*, emailField)

 public:
  void Setup(const Args& args) override { listener = args.Opened<ChangeMailArgs>().listener; }
  Q_INVOKABLE void OnPressedSubmit() { Run(RequestCode(emailField->Text())); }

 private:
  Task RequestCode(QString email);

  Weak<ICustomEventListener> listener;
};
