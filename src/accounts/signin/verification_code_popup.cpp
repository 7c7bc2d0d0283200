/*
 * Takes a verification code and uses it in one of two ways, fixed by the arguments in Setup().
 * When it only collects, the code goes to the listener in an event and the popup closes. Otherwise
 * the popup posts the code with the new address itself, and changes the profile in memory once the
 * server has accepted it.
 */
#include "accounts/signin/verification_code_popup.h"

#include "accounts/account_events.h"
#include "accounts/signin/account_texts.h"
#include "core/data/account_data.h"
#include "core/profile/i_user_profile.h"
#include "core/rest/request.h"
#include "core/screens/notices.h"
#include "core/screens/records/accounts_screens.h"

void VerificationCodePopup::Setup(const Args& args) {
  const auto opened = args.Opened<EmailCodeArgs>();
  listener = opened.listener;
  newEmail = opened.email;
  isSignUpState = opened.onlyCollectCode;
  descText->SetText(QString(descText->Text()).replace("email", newEmail));
  codeField->onFocus.Subscribe(this, [this] { ShowKeyboardBlocker(true); });
  codeField->onEndEdit.Subscribe(this, [this] { ShowKeyboardBlocker(false); });
}

void VerificationCodePopup::Close() {
  // Tells the listener that no code will come, unless one was handed over or the popup is closing
  // already.
  if (!IsClosing() && !completed) SendEvent(AccountEvents::EVENT_CANCEL_VERIFICATION);
  UIPopupBase::Close();
}

void VerificationCodePopup::OnPressedSubmit() {
  if (!isSignUpState) {
    Run(Confirm(codeField->Text()));
    return;
  }
  // Must be set before Close(), which would otherwise report a cancellation right after the
  // completed code.
  completed = true;
  SendEvent(AccountEvents::EVENT_COMPLETE_VERIFICATION, VerificationCodeArgs{codeField->Text()});
  Close();
}

Task VerificationCodePopup::Confirm(QString code) {
  auto busy = uiSystem->Busy();
  const auto reply = co_await Post(sendCodeRequest).Body(EmailVerificationData{newEmail, code}).Send();
  // Released here and not at the end of the coroutine, which still waits for the member to answer
  // the success notice.
  busy.Release();
  if (!reply) {
    // The details are searched for the status as text; without it, the failure is put down to the
    // code.
    const bool serverFailed = reply.Error().Details().contains("500");
    co_return uiSystem->ShowWarning(serverFailed ? AccountTexts::SERVER_ERROR : "Your verification code is not valid");
  }
  Inject<IUserProfile>()->UserInfo()->email = newEmail;
  SendEvent(AccountEvents::ON_CHANGE_EMAIL);
  // The popup stays open behind the notice and closes after the answer.
  co_await Notices::Ask(GenericPopupType::SUCCESS, "Success", "Your email has been changed successfully");
  Close();
}

QML_TYPE(VerificationCodePopup)

#include "moc_verification_code_popup.cpp"
