/*
 * Has the server send a code to the number, counts down until another can be requested, and checks
 * the code that is entered. Opening and resending share one request routine. A successful check
 * writes the number into the profile in memory before the listener is told; back and skip leave
 * with events of their own.
 */
#include "accounts/signin/phone/phone_verification_popup.h"

#include "accounts/account_events.h"
#include "accounts/signin/account_texts.h"
#include "core/profile/i_user_profile.h"
#include "core/rest/request.h"
#include "core/screens/records/accounts_screens.h"

namespace {

constexpr int RESEND_SECONDS = 180;
// Enables the submit button by length alone; whether the code is right is the server's decision.
constexpr int SHORTEST_CODE = 4;

// The name goes between the quotes as it is, so it must need no escaping; the value is written by
// the JSON writer.
QString Member(const QString& name, const QString& value) { return Format("\"{0}\":{1}", name, Json::Write(value)); }

}  // namespace

void PhoneVerificationPopup::Setup(const Args& args) {
  const auto opened = args.Opened<PhoneVerificationArgs>();
  listener = opened.listener;
  phoneNumber = opened.number;
  countryCode = opened.regionCode;
  skipBtn->SetActive(opened.skipAllowed);
  // The empty guard means that the first request runs without an upload indicator.
  Run(RequestCode({}));
}

void PhoneVerificationPopup::OnBack() {
  SendEvent(PhoneEvents::EVENT_EXIT_ENTER_PHONE_NUMBER);
  Close();
}

void PhoneVerificationPopup::SkippAddingPhone() {
  SendEvent(PhoneEvents::SKIP_ADDING_PHONE_EVENT);
  Close();
}

void PhoneVerificationPopup::OnSMSCodeChanged(const QString& code) {
  submitBtn->SetInteractable(code.size() >= SHORTEST_CODE);
}

Task PhoneVerificationPopup::RequestCode(ScopeGuard indicator) {
  submitBtn->SetInteractable(false);
  codeInputField->Clear();
  const auto reply = co_await Post(requestVerificationCodeForPhoneNubmer).Body(Body()).Send();
  // Released here, so that the indicator is gone before a warning appears.
  indicator.Release();
  if (!reply) co_return uiSystem->ShowWarning(AccountTexts::TRY_AGAIN);
  // Replaces a countdown that is still running, so that two never write to the same label. After a
  // failed request none is started.
  Restart(countDownRoutine, CountDown());
}

Task PhoneVerificationPopup::CountDown() {
  resendBtn->SetActive(false);
  resendingTxt->SetActive(true);
  for (int left = RESEND_SECONDS; left > 0; --left) {
    resendingTxt->SetText(Format("Resending in {0}s...", left));
    co_await Seconds(1);
  }
  resendBtn->SetActive(true);
  resendingTxt->SetActive(false);
}

Task PhoneVerificationPopup::Verify(QString code) {
  auto indicator = uiSystem->Uploading();
  // Blocks a second submit while the code is being checked. Only a failure enables the button
  // again, as success closes the popup.
  submitBtn->SetInteractable(false);
  const auto reply = co_await Post(verifyPhoneNubmerRequest).Body(Body(code)).Send();
  indicator.Release();
  if (!reply) {
    submitBtn->SetInteractable(true);
    co_return uiSystem->ShowWarning("Incorrect verification code, please try again");
  }
  const auto user = Inject<IUserProfile>()->UserInfo();
  // Set before the event is sent, so that its listeners find the verified number. The number popup
  // prefills its form from these three fields.
  user->mobileIsVerified = true;
  user->mobileCountryAlpha2Iso = countryCode;
  user->mobileNumberRaw = phoneNumber;
  Close();
  SendEvent(PhoneEvents::PHONE_NUMBER_VERIFIED_EVENT);
}

QString PhoneVerificationPopup::Body(const std::optional<QString>& code) const {
  QStringList members{Member("CountryIso2AlphaCode", countryCode), Member("PhoneNumber", phoneNumber)};
  // Without a code the body asks for one to be sent; with a code it is the check.
  if (code) members << Member("VerificationCode", *code);
  return "{ " + members.join(", ") + "}";
}

QML_TYPE(PhoneVerificationPopup)

#include "moc_phone_verification_popup.cpp"
