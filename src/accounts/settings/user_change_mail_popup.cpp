/*
 * Checks a new e-mail address, asks the server to accept it and then replaces this popup with the
 * one for the code. The listener is passed along, so the next popup can answer to whoever opened
 * this one.
 */
#include "accounts/settings/user_change_mail_popup.h"

#include "accounts/signin/account_texts.h"
#include "core/helpers/constants.h"
#include "core/helpers/text_helper.h"
#include "core/rest/request.h"

Task UserChangeMailPopup::RequestCode(QString email) {
  if (IsBlank(email)) co_return uiSystem->ShowWarning("Email field is required");
  if (!TextHelper::IsEmailValue(email.trimmed())) co_return uiSystem->ShowWarning(AccountTexts::INVALID_EMAIL);

  const auto busy = uiSystem->Busy();
  const auto reply = co_await Post(sendCheckEmailRequest).With("email", PercentEncode(email)).Send();
  if (!reply) {
    const QString& message = reply.Error().Message;
    Log::Error("Error detail: " + message);
    // The kind of failure is read from the message text: one that contains 500 is shown as a
    // server error.
    co_return uiSystem->ShowWarning(message.contains("500") ? AccountTexts::SERVER_ERROR
                                                            : "Invalid email or already in use");
  }
  Close();
  uiSystem->Open(EmailCodeArgs{listener, email});
}

QML_TYPE(UserChangeMailPopup)

#include "moc_user_change_mail_popup.cpp"
