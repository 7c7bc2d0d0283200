/*
 * Runs the two popups that end in a logout. Deleting an account sends its request first and, once
 * that succeeds, goes through the same OnPressOk as a plain logout.
 */
#include "accounts/settings/leave_account_popups.h"

#include "core/helpers/graphics_helper.h"
#include "core/profile/i_user_profile.h"
#include "core/rest/request.h"
#include "core/session/user_auth.h"

namespace {
constexpr double LOGOUT_DELAY = 3;
}

void UILogoutPopup::OnPressOk() {
  GraphicsHelper::ClearReferences();
  Inject<IUserAuthSystem>()->Logout();
  Close();
}

void UIDeleteAccountPopup::Setup(const Args&) {
  if (const auto user = Inject<IUserProfile>()->UserInfo()) profileImage->Load(user->profilePicture);
}

Task UIDeleteAccountPopup::DeleteAccount() {
  auto busy = uiSystem->Busy();
  if (!co_await Get(deleteAccountRequest).Send()) {
    co_return uiSystem->ShowWarning("Cannot delete account, please try again later");
  }
  uiSystem->ShowMessage("Account Deleted Successfully");
  // Gives the message three seconds on screen; the busy guard is held until then, and a failed
  // request returns before any logout.
  co_await Seconds(LOGOUT_DELAY);
  busy.Release();
  OnPressOk();
}

QML_TYPE(UILogoutPopup)
QML_TYPE(UIDeleteAccountPopup)

#include "moc_leave_account_popups.cpp"
