/*
 * Resets a forgotten password in two screens. The first asks the session to check the address for
 * a reset and hands it to the second, which sends it back with the code and the new password.
 * Success returns to the login screen, where the member signs in with the new password; a failure
 * leaves the current screen open for another try.
 */
#include "accounts/signin/states/password_reset_states.h"

#include "core/helpers/text_helper.h"

namespace {
constexpr int CODE_LENGTH = 6;
}

void State2LoginForgetPassword::Enter(const Args&) {
  emailInput->Clear();
  submitBtn->SetInteractable(false);
}

void State2LoginForgetPassword::OnInputValueChanged(const QString& text) {
  submitBtn->SetInteractable(TextHelper::IsEmailValue(text));
}

Task State2LoginForgetPassword::RequestCode(QString email) {
  if (!TextHelper::IsEmailValue(email.trimmed())) co_return uiSystem->ShowWarning(AccountTexts::INVALID_EMAIL);
  const auto answer = co_await Ask(&IUserAuthSystem::CheckEmailForPasswordReset, email);
  if (answer) co_return stateMachine->SetState(AuthorizationState::LoginResetPassword, ResetPasswordArgs{email});
  // The kind of failure is known only from the error text, so a changed wording on the server
  // would turn this into the network warning.
  uiSystem->ShowWarning(answer.Error().contains("Invalid email")
                            ? "Cannot send reset password code. Please, check email."
                            : AccountTexts::CHECK_NETWORK);
}

void State2LoginResetPassword::Enter(const Args& args) {
  email = args.Opened<ResetPasswordArgs>().email;
  // The title is filled from the saved pattern, not from the label: after the first entry the
  // label no longer has the placeholder, and a second address could not be put in.
  titleFieldCode->SetText(QString(titlePattern).replace("<email>", email));
  for (InputField* input : {codeInput, passwordInput, passwordRetryInput}) input->Clear();
}

Task State2LoginResetPassword::Reset(QString code, QString password) {
  // The local checks come before the request, so a code of 5 or 7 characters is turned down
  // without asking the server.
  if (code.size() != CODE_LENGTH) co_return uiSystem->ShowWarning(AccountTexts::INVALID_CODE);
  if (password != passwordRetryInput->Text()) co_return uiSystem->ShowWarning("Passwords do not match");
  // Two empty fields match each other and pass the comparison above, so emptiness needs its own
  // check.
  if (IsBlank(password)) co_return uiSystem->ShowWarning("The password must not be empty.");

  // Uses the address kept from entry, since this screen has no field for it.
  const auto answer = co_await Ask(&IUserAuthSystem::ResetPassword, email, password, code);
  if (!answer) {
    co_return uiSystem->ShowWarning(answer.Error().contains("Invalid")
                                        ? "Incorrect Code, Please try entering correct code."
                                        : AccountTexts::CHECK_NETWORK);
  }
  uiSystem->ShowMessage("Password Reset successfully");
  stateMachine->SetState(AuthorizationState::Login);
}

QML_TYPE(State2LoginForgetPassword)
QML_TYPE(State2LoginResetPassword)

#include "moc_password_reset_states.cpp"
