#pragma once

#include "core/data/user_data.h"

using Users = List<Ref<UserProfileData>>;

/// What the screens about friends tell each other.
namespace FriendEvents {
inline constexpr char INCREMENT_ACTUAL_FRIENDS[] = "IncrementFriends";
inline constexpr char DECREMENT_ACTUAL_FRIENDS[] = "DecrementFriends";
/// Carries `FriendsOptionsArgs`.
inline constexpr char EVENT_FRIEND_UNFRIEND[] = "FriendUnfriend";
/// Carries `PendingPopupArgs`.
inline constexpr char EVENT_UPDATE_COUNT_PENDING_USERS[] = "UpdatePendingUsers";
inline constexpr char EVENT_CONTACTS_UPLOADED[] = "OnContactsUploaded";
inline constexpr char EVENT_SKIP_CONTACT_REQUEST[] = "SkipContactsRequest";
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

inline constexpr char SOMETHING_WENT_WRONG[] = "Something went wrong, please try again";
inline constexpr char FRIEND_REQUESTS_TITLE[] = "Friends request ({0})";
