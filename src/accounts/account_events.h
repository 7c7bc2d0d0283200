#pragma once

#include <QDate>

#include "core/data/user_data.h"
#include "core/events/custom_event.h"

struct FriendItemArgs;

using Users = List<Ref<UserProfileData>>;

/// What the screens and rows about friends tell each other.
namespace FriendEvents {
inline constexpr char INCREMENT_ACTUAL_FRIENDS[] = "IncrementFriends";
inline constexpr char DECREMENT_ACTUAL_FRIENDS[] = "DecrementFriends";
/// Carries `FriendsOptionsArgs`.
inline constexpr char EVENT_FRIEND_UNFRIEND[] = "FriendUnfriend";
/// Carries `PendingPopupArgs`.
inline constexpr char EVENT_UPDATE_COUNT_PENDING_USERS[] = "UpdatePendingUsers";
inline constexpr char EVENT_CONTACTS_UPLOADED[] = "OnContactsUploaded";
inline constexpr char EVENT_SKIP_CONTACT_REQUEST[] = "SkipContactsRequest";
/// The buttons of a suggestion's row.
inline constexpr char ADD_FRIEND[] = "AddFriend";
inline constexpr char UNDO_ADD_FRIEND[] = "UndoAddFriend";
/// The buttons of a received request's row.
inline constexpr SharedEvent<FriendItemArgs> EVENT_ACCEPT{"Accept"};
inline constexpr char EVENT_DISCARD[] = "Discard";
inline constexpr char EVENT_SHOW_PENDING_PROFILE[] = "ShowPendingProfile";
}  // namespace FriendEvents

struct FriendsOptionsArgs {
  Ref<UserProfileData> user;
};

struct PendingPopupArgs {
  /// The requests that are left.
  Users users;
  /// The user whom the command was about.
  Ref<UserProfileData> acceptedUser;
  QString UserPendingCommand;
};

/// What the phone screens tell their listeners.
namespace PhoneEvents {
/// Carries `PhoneCodePickerArgs`.
inline constexpr char EVENT_COMPLETE_COUNTRY_CODE[] = "EVENT_COMPLETE_COUNTRY_CODE";
inline constexpr char EVENT_EXIT_ENTER_PHONE_NUMBER[] = "ExitPhoneNumber";
inline constexpr char SKIP_ADDING_PHONE_EVENT[] = "SkipAddingPhone";
inline constexpr char PHONE_NUMBER_VERIFIED_EVENT[] = "PhoneNumberVerified";
}  // namespace PhoneEvents

/// One country of the calling code list.
struct CountryTelCode {
  QString Name;
  /// The calling code, without "+".
  QString ISD;
  /// The two-letter region code.
  QString Code2;
};

struct PhoneCodePickerArgs {
  CountryTelCode code;
};

/// What the screens that change the account and its profile tell their listeners.
namespace AccountEvents {
/// Carries `DatePickerArgs`, or nothing when the picker was dismissed.
inline constexpr char EVENT_BIRTHDAY_PICKED_UP[] = "BirthdayPickedUp";
/// Carries `VerificationCodeArgs`.
inline constexpr char EVENT_COMPLETE_VERIFICATION[] = "OnCompleteVerification";
inline constexpr char EVENT_CANCEL_VERIFICATION[] = "OnCancelVerification";
inline constexpr char ON_CHANGE_EMAIL[] = "OnChangeEmail";
inline constexpr char ON_CHANGE_PASSWORD[] = "OnChangePassword";
/// From an inbox row whose wall is left to the inbox; carries `UserNotificationEventArgs`.
inline constexpr char EVENT_OPEN_WALL_NOTIFICATION[] = "OnOpenWallFromNotification";
}  // namespace AccountEvents

/// The answer of the birthday picker, each part a decimal number.
struct DatePickerArgs {
  QDate ToDate() const { return {year.toInt(), month.toInt(), day.toInt()}; }

  QString day;
  QString month;
  QString year;
};

/// A code that the e-mail code screen only collected.
struct VerificationCodeArgs {
  QString Code;
};
