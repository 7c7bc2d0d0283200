#pragma once

#include "core/data/account_data.h"
#include "core/data/notification_data.h"
#include "core/data/user_data.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/helpers/popup_paths.h"
#include "core/session/user_auth.h"
#include "core/storage/user_credentials.h"

/// "V2UserProfile": one user's page with their posts.
struct UserProfileArgs {
  static constexpr auto ID = Constants::POPUP_NAME_USER_PROFILE;

  /// Empty for the own page.
  QString userId;
  /// Without it, and without a journey shown from the page, the home screen comes back when the page goes.
  QString openerId;
};

/// "V2SuggestedFriendsPanel": the contacts who have an account.
struct SuggestedFriendsArgs {
  static constexpr auto ID = Constants::POPUP_NAME_POPUP_SUGGESTED_FRIENDS;

  Weak<ICustomEventListener> listener;
  /// Fetched when they are not known.
  std::optional<List<Ref<UserProfileData>>> matches;
};

/// "V2SuggestedFriendsPanelSignUp": the same list as a step of signing up, which hears when it is left.
struct SuggestedFriendsForSignUpArgs : SuggestedFriendsArgs {
  static constexpr auto ID = Constants::POPUP_NAME_POPUP_SUGGESTED_FRIENDS_FOR_SUGNUP;
};

/// "V2RequestContactsPopup": asks for the contacts, uploads them and shows who matches.
struct RequestContactsArgs {
  static constexpr auto ID = Constants::POPUP_NAME_REQUEST_CONTACTS;

  Weak<ICustomEventListener> listener;
  QString skipText;
};

/// "V2FavoriteBuildingViewPopup": names one favourite over the map for a moment.
struct FavoriteBuildingViewArgs {
  static constexpr auto ID = Constants::POPUP_NAME_FAVORITE_BUILDING_VIEW;

  Ref<SimpleWallData> wall;
};

/// "V2ProfileFriendsOptions": unfriending and blocking one user.
struct FriendOptionsPopupArgs {
  static constexpr auto ID = Constants::POPUP_NAME_USER_FRIENDS_OPTIONS_POPUP;

  Ref<UserProfileData> user;
  /// Offers to unfriend.
  bool isFriend = false;
};

/// "V2BlockThisUser": asks before blocking a user, and tells when it is done.
struct BlockUserArgs {
  static constexpr auto ID = Constants::POPUP_BLOCK_USER_REQUEST;

  Ref<UserProfileData> user;
};

/// "PopupUserReportUser": reports a user to the team.
struct ReportUserArgs {
  static constexpr auto ID = Constants::POPUP_NAME_POPUP_USER_REPORT_USER;

  QString userId;
};

/// "V2ProfileFriendsPanel": one user's friends, and for the own list the received requests.
struct FriendsListArgs {
  static constexpr auto ID = Constants::POPUP_NAME_POPUP_PROFILE_FRIENDS_V2;

  Ref<UserProfileData> user;
  /// A requester whose request opens the requests at once.
  QString requesterId;
  /// Without a requester, a notification opens the requests at once.
  bool fromNotification = false;
};

/// "V2ProfileFriendsPendingPanel": the received friend requests.
struct FriendRequestsArgs {
  static constexpr auto ID = Constants::POPUP_NAME_USER_FRIENDS_PENDING_POPUP;

  List<Ref<UserProfileData>> requesters;
};

/// "V2UserProfileShare": a card that invites people with a user's profile.
struct ProfileShareArgs {
  static constexpr auto ID = Constants::POPUP_NAME_USER_PROFILE_SHARE;

  Ref<UserProfileData> profile;
};

/// "V2UserBirthdayPickerPopup": three wheels for a birth date.
struct BirthdayPickerArgs {
  static constexpr auto ID = Constants::POPUP_NAME_USER_BIRTHDAY_PICKER;

  /// As the profile keeps it; today's year when it is none.
  QString date;
};

/// "V2UserChangePasswordPopup": changes the account's password.
struct ChangePasswordArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CHANGE_PASSWORD;

  Weak<ICustomEventListener> listener;
};

/// "V2UserHomeNotification": the inbox on a screen of its own.
struct HomeNotificationArgs {
  static constexpr auto ID = Constants::POPUP_NAME_USER_HOME_NOTIFICATION;

  Weak<ICustomEventListener> listener;
  List<Ref<UserNotificationData>> notifications;
  /// Those not seen before, which are marked as read when they have changed.
  List<Ref<UserNotificationData>> news;
};

/// "V2UserChangeEmailPopup": has a code sent to a new e-mail address.
struct ChangeMailArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CHANGE_EMAIL;

  Weak<ICustomEventListener> listener;
};

/// "V3UserMenuPopup": a member's menu over the inbox. Opened with nothing, it shows only the raised panel.
struct UserMenuArgs {
  static constexpr auto ID = Constants::POPUP_NAME_USER_MENU;

  Weak<ICustomEventListener> listener;
  /// The skeleton stays until they are known.
  std::optional<List<Ref<UserNotificationData>>> notifications;
  List<Ref<UserNotificationData>> news;
};

/// "V2EmailVerificationPopUp": confirms a new e-mail address with the code sent to it.
struct EmailCodeArgs {
  static constexpr auto ID = Constants::POPUP_NAME_EMAIL_VERIFICATION_CODE;

  Weak<ICustomEventListener> listener;
  QString email;
  /// Hands the code to `listener` in place of checking it.
  bool onlyCollectCode = false;
};

/// "V2EnterPhoneNumberPopup": takes a mobile number for its verification.
struct EnterPhoneNumberArgs {
  static constexpr auto ID = Constants::POPUP_NAME_ENTER_PHONE_NUMBER;

  Weak<ICustomEventListener> listener;
};

/// "V2PhoneVerificationPopup": has a code sent to a mobile number and checks it.
struct PhoneVerificationArgs {
  static constexpr auto ID = Constants::POPUP_NAME_PHONE_VERIFICATION;

  Weak<ICustomEventListener> listener;
  /// With its calling code, without "+".
  QString number;
  QString regionCode;
  bool skipAllowed = false;
};

/// "V2PhoneCodePickerPopup": the searchable list of countries.
struct CountryCodePickerArgs {
  static constexpr auto ID = Constants::POPUP_NAME_PHONE_CODE_PICKER;

  /// Without "+".
  QString callingCode;
  /// Which of the regions that share the calling code; any when empty.
  QString regionCode;
};

// The screens of signing in and up are states of a machine, entered with
// `stateMachine->SetState(AuthorizationState::Login, LoginArgs{...})`; their ids are their templates' paths.

/// "Authentication/Login": signs in with e-mail and password or with a provider.
struct LoginArgs {
  static constexpr auto ID = Constants::POPUP_NAME_LOGIN;

  /// After an automatic sign-in with them, which leaves the sign-in.
  std::optional<UserCredentials> credentials;
};

/// "Authentication/LoginResetPassword": sets a new password with the mailed code.
struct ResetPasswordArgs {
  static constexpr auto ID = Constants::POPUP_NAME_LOGIN_RESET_PASSWORD;

  QString email;
};

/// "Authentication/EmailVerification": makes the account with the mailed code and signs in to it.
struct EmailVerificationArgs {
  static constexpr auto ID = Constants::POPUP_NAME_SIGN_UP_EMAIL_VERIFICATION;

  UserSignUpData signUp;
};

/// "Authentication/OneTimeAccess": takes an access code before the profile step of a sign-up.
struct OneTimeAccessArgs {
  static constexpr auto ID = Constants::POPUP_NAME_ONE_TIME_ACCESS;

  AuthSocialNetwork signUpType = AuthSocialNetwork::Email;
  /// For a sign-up with a provider.
  QString socialToken;
  /// For a sign-up by e-mail.
  QString email;
  QString password;
};

/// "Authentication/CompleteProfile": the profile step (state `CompleteProfileName`). The sign-in scene's form reads
/// the kind of sign-up; the overlay's name step reads nothing.
struct CompleteProfileArgs {
  static constexpr auto ID = Constants::POPUP_NAME_COMPLETE_PROFILE;

  AuthSocialNetwork signUpType = AuthSocialNetwork::Email;
  QString socialToken;
  QString email;
  QString password;
  QString accessCode;
};
