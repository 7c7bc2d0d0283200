/*
 * Changes the password after checking the form, then the locally stored hash, and last asking the
 * server. Form errors and a wrong current password appear in a box above the form, while storage
 * and request failures appear as warnings. On success the stored hash is replaced, a notice is
 * awaited and OnBack tells the listener before closing.
 */
#include "accounts/settings/user_change_password_popup.h"

#include "accounts/account_events.h"
#include "accounts/signin/account_operation.h"
#include "accounts/signin/account_texts.h"
#include "core/helpers/constants.h"
#include "core/helpers/text_helper.h"
#include "core/screens/notices.h"
#include "core/screens/records/accounts_screens.h"
#include "core/storage/user_credentials.h"

namespace {

// Returns the first error found, or an empty text when the form may be sent.
QString FindError(const QString& current, const QString& next, const QString& confirmation) {
  if (current.isEmpty() || next.isEmpty() || confirmation.isEmpty()) return "All fields are required";
  // Measures the shorter of the two, so a confirmation below the minimum is reported as too short
  // even though it also fails to match.
  if (std::min(next.size(), confirmation.size()) < Constants::AUTHORIZATION_MIN_PASSWORD) {
    return "New passwords must be 8 characters minimum";
  }
  return next == confirmation ? "" : "New passwords do not match. Please try again";
}

/// Runs to its end without the screen, or the stored hash would refuse the new password from then on.
void StoreHash(const QString& password) {
  UserCredentials credentials;
  // The credentials are read and saved whole, so that their other fields survive the new hash.
  if (!LocalStorage::Read(credentials)) return;
  credentials.PasswordHash = TextHelper::GetHashSHA256(password);
  LocalStorage::Save(credentials);
}

}  // namespace

void UserChangePasswordPopup::Setup(const Args& args) {
  listener = args.Opened<ChangePasswordArgs>().listener;
  ShowError("");
}

void UserChangePasswordPopup::OnBack() {
  SendEvent(AccountEvents::ON_CHANGE_PASSWORD);
  Close();
}

void UserChangePasswordPopup::OnPressedSubmit() {
  const QString error = FindError(currentPasswordField->Text(), newPasswordField->Text(), confirmPasswordField->Text());
  // An empty error is shown too, as that clears the one from an earlier attempt.
  ShowError(error);
  if (error.isEmpty()) Run(Change(currentPasswordField->Text(), newPasswordField->Text()));
}

Task UserChangePasswordPopup::Change(QString current, QString next) {
  UserCredentials stored;
  if (!LocalStorage::Read(stored)) co_return uiSystem->ShowWarning(AccountTexts::CHECK_NETWORK);
  // Without a stored hash there is nothing to compare with, and the current password goes to the
  // request unchecked here.
  if (!stored.PasswordHash.isEmpty() && !TextHelper::VerifyHashSHA256(current, stored.PasswordHash)) {
    co_return ShowError("The current password doesn't match our records. Please try again");
  }

  auto busy = uiSystem->Busy();
  const auto request = AskSession(&IUserAuthSystem::ChangePasswordRequest, current, next);
  // Attached to the request and not placed after the await, so storing the hash doesn't depend on
  // this task; next is captured by copy for the same reason.
  request.Always([next](const AccountAnswer& answer) {
    if (answer) StoreHash(next);
  });
  if (!co_await request) co_return uiSystem->ShowWarning(AccountTexts::CHECK_NETWORK);
  busy.Release();
  co_await Notices::Ask(GenericPopupType::SUCCESS, "Success", "Your password has been changed successfully");
  OnBack();
}

void UserChangePasswordPopup::ShowError(const QString& error) {
  errorText->SetText(error);
  Objects::SetActive(errorLogLayer, !error.isEmpty());
  const RectTransform box(errorLogLayer);
  // The height is read below and depends on the new text, so the layout is rebuilt first. A box 60
  // high with the default offset of 35 puts the form at -95.
  box.RebuildLayout();
  RectTransform(contentLayer).SetAnchoredY(error.isEmpty() ? 0 : -(box.Height() + errorPositionOffest));
}

QML_TYPE(UserChangePasswordPopup)

#include "moc_user_change_password_popup.cpp"
