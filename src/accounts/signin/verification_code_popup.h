#pragma once

#include "core/events/custom_event.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

/// Confirms a new e-mail address with the code sent to it, or only collects the code for its listener.
class VerificationCodePopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, sendCodeRequest)
  FIELD(InputField*, codeField)
  /// Its text has "email" where the address goes.
  FIELD(Label*, descText)
  FIELD(QQuickItem*, keyboardBlocker)

 public:
  void Setup(const Args& args) override;
  void Close() override;
  Q_INVOKABLE void OnPressedSubmit();
  void ShowKeyboardBlocker(bool value) { Objects::SetActive(keyboardBlocker, value); }

 private:
  Task Confirm(QString code);

  QString newEmail;
  bool isSignUpState = false;
  bool completed = false;
};
