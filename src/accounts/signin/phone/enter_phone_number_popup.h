#pragma once

#include "accounts/signin/phone/phone_number_form.h"
#include "core/screens/ui_popup_base.h"

/// Takes a mobile number and hands it, with the listener, to its verification.
class EnterPhoneNumberPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(PhoneNumberForm*, phoneNumber)

 public:
  void Setup(const Args& args) override;
  void OnBack() override;
  Q_INVOKABLE void OnPressedContinue();
};
