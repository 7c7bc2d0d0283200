/*
 * Pictures the screens of the account: menus, notifications, profile and settings. Each SCREEN
 * body only brings its screen up; the gallery takes the last picture once the body returns, so a
 * body must end in the state to be shown. Screens that need a member sign in before they open.
 */
#include "core/data/notification_data.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"
#include "gallery/gallery.h"

namespace {

void OpenAsMember(Harness& app, const QString& id) {
  app.SignIn();
  app.Open(id);
}

List<Ref<UserNotificationData>> Inbox(Harness& app) {
  return app.server.Get<List<Ref<UserNotificationData>>>(Town::MAYA, "/v1/Me/Notifications");
}

}  // namespace

SCREEN("V3GuestUserMenuPopup") { app.Open("V3GuestUserMenuPopup"); }

SCREEN("V3UserMenuPopup") {
  app.SignIn();
  app.Open(UserMenuArgs{.notifications = Inbox(app)});
  app.Tap("Show or hide the menu");
  app.Shot("V3UserMenuPopup-inbox");
  // The second tap puts the menu back as it was, for the gallery's own picture.
  app.Tap("Show or hide the menu");
}

SCREEN("V2UserHomeNotification") {
  app.SignIn();
  app.Open(HomeNotificationArgs{.notifications = Inbox(app)});
}

SCREEN("V2UserProfileEditorPopup") { OpenAsMember(app, "V2UserProfileEditorPopup"); }

SCREEN("V2UserBirthdayPickerPopup") { app.Open(BirthdayPickerArgs{"1994-09-17"}); }

SCREEN("V2UserProfileShare") {
  app.SignIn();
  app.Open(ProfileShareArgs{app.profile->UserInfo()});
}

SCREEN("V2UserChangeEmailPopup") { OpenAsMember(app, "V2UserChangeEmailPopup"); }

SCREEN("V2UserChangePasswordPopup") {
  OpenAsMember(app, "V2UserChangePasswordPopup");
  // Saves with nothing filled in, so the picture shows how the popup answers empty fields.
  app.Tap("Save password");
}

SCREEN("V2LogoutPopup") { OpenAsMember(app, "V2LogoutPopup"); }

SCREEN("V2DeleteAccountPopup") { OpenAsMember(app, "V2DeleteAccountPopup"); }

SCREEN("V2NotificationSettings") { OpenAsMember(app, "V2NotificationSettings"); }

SCREEN("V2SendFeedbackPopup") { app.Open("V2SendFeedbackPopup"); }
