/*
 * Keeps the guest's picture current and closes the menu once the user is no longer anonymous.
 */
#include "accounts/settings/guest_user_menu_popup.h"

#include "core/profile/i_user_profile.h"
#include "core/session/user_auth.h"

void GuestUserMenuPopup::OnStarted() {
  Inject<IUserProfile>()->ObserveProfilePicture(this, [this](const QImage& image) { profileImage->SetTexture(image); });
  Inject<IUserAuthSystem>()->OnCredentialsReceived.Subscribe(this, [this] {
    // Credentials can arrive for a guest as well, and then the menu stays open.
    if (!Inject<IUserAuthSystem>()->IsAnonymous()) Close();
  });
}

void GuestUserMenuPopup::OnSignupClick() {
  if (!RequireMember()) Close();
}

QML_TYPE(GuestUserMenuPopup)

#include "moc_guest_user_menu_popup.cpp"
