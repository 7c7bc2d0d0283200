/*
 * Declares the popup that confirms a mobile number by a code. Number and region are set at opening
 * and go into the bodies of both requests, while the listener hears of the outcome through events.
 */
#pragma once

#include "core/events/custom_event.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

/// Has a code sent to a mobile number and checks it.
class PhoneVerificationPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, requestVerificationCodeForPhoneNubmer)
  FIELD(PathItemAsset*, verifyPhoneNubmerRequest)
  FIELD(InputField*, codeInputField)
  FIELD(Label*, resendingTxt)
  FIELD(Button*, resendBtn)
  FIELD(Button*, skipBtn)
  FIELD(Button*, submitBtn)

 public:
  void Setup(const Args& args) override;
  void OnBack() override;
  Q_INVOKABLE void OnSMSCodeChanged(const QString& code);
  Q_INVOKABLE void SubmitCode() { Run(Verify(codeInputField->Text().trimmed())); }
  // Passes in a visible indicator, unlike the request made at opening.
  Q_INVOKABLE void ResendCode() { Run(RequestCode(uiSystem->Uploading())); }
  Q_INVOKABLE void SkippAddingPhone();

 private:
  // Owns the indicator and releases it when the reply is there.
  Task RequestCode(ScopeGuard indicator);
  Task CountDown();
  Task Verify(QString code);
  QString Body(const std::optional<QString>& code = {}) const;

  QString phoneNumber;
  QString countryCode;
  // Kept so that a new request can replace the running countdown.
  Routine countDownRoutine;
};
