/*
 * Prefills the form with the user's number if that is verified, and on Continue closes itself and
 * passes a valid number on to verification. Backing out sends the exit event instead.
 */
#include "accounts/signin/phone/enter_phone_number_popup.h"

#include "accounts/signin/account_texts.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"

void EnterPhoneNumberPopup::Setup(const Args& args) {
  listener = args.Opened<EnterPhoneNumberArgs>().listener;
  const auto user = Inject<IUserProfile>()->UserInfo();
  if (user && user->mobileIsVerified) phoneNumber->Show(user->mobileNumberRaw, user->mobileCountryAlpha2Iso);
}

void EnterPhoneNumberPopup::OnBack() {
  Close();
  SendEvent(PhoneEvents::EVENT_EXIT_ENTER_PHONE_NUMBER);
}

void EnterPhoneNumberPopup::OnPressedContinue() {
  if (phoneNumber->IsEmpty() || !phoneNumber->Validate()) return uiSystem->ShowWarning(AccountTexts::INVALID_PHONE);
  Close();
  // Verification gets the listener this popup was opened with, so its events go straight there and
  // not through the closed popup. The false leaves out the skip button.
  phoneNumber->Verify(listener, false);
}

QML_TYPE(EnterPhoneNumberPopup)

#include "moc_enter_phone_number_popup.cpp"
