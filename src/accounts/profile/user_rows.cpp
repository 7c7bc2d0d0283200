/*
 * Fills list rows with a user's picture and names. `ShowUser` comes first in each row's setup, as
 * it stores the profile that later button reports send along.
 */
#include "accounts/profile/user_rows.h"

#include "engine/text/format.h"

void UserRowBase::ShowUser(Ref<UserProfileData> shown) {
  user = std::move(shown);
  name->SetText(user->name);
  nickname->SetText("@" + user->handle);
  avatar->Load(user->profilePicture);
}

void SuggestedFriendItem::Setup(Ref<UserProfileData> match, int totalFollowers) {
  ShowUser(std::move(match));
  followers->SetText(ToText(totalFollowers));
  // Reads `user` because `match` has been moved from by now. A request sent earlier makes the row
  // start as pending.
  SetPendingStatus(user->friendshipStatus == UserFriendshipStatus::FriendRequestSent);
}

void SuggestedFriendItem::SetPendingStatus(bool status) {
  Objects::SetActive(addFriendButton, !status);
  Objects::SetActive(requestPending, status);
}

QML_TYPE(UserPopupFriendsPendingItem)
QML_TYPE(SuggestedFriendItem)
#include "moc_user_rows.cpp"
