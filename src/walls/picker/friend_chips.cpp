/*
 * Fills a row of toggles from the user's friends and keeps the ticked ones in a list of its own.
 * Showing the chips again reads that list back, so a reload of the profile does not lose the
 * choice.
 */
#include "walls/picker/friend_chips.h"

#include "core/profile/i_user_profile.h"

void FriendChips::Build() {
  const Inject<IUserProfile> profile;
  if (profile->Loaded()) ShowChips();
  profile->OnLoad.Subscribe(this, [this](bool success) {
    if (success) ShowChips();
  });
}

void FriendChips::Select(Friends friends) {
  selectedFriends = std::move(friends);
  ShowChips();
}

List<QString> FriendChips::SelectedIds() const {
  List<QString> ids;
  for (const auto& user : selectedFriends) ids.push_back(user->id);
  return ids;
}

void FriendChips::ShowChips() {
  const Friends& friends = Inject<IUserProfile>()->Friends();
  Objects::SetActive(friendsScrollObject, !friends.empty());
  Objects::SetActive(noFriendsNoticeObject, friends.empty());
  // Friends past the limit of 12 get no chip; toggles made earlier are used again by index.
  for (int i = 0; i < std::min(friends.Count(), USER_FRIENDS_LIMIT); ++i) {
    if (!friendToggleList.HasIndex(i)) {
      friendToggleList.push_back(Objects::Instantiate<UserDataToggle>(friendToggleTemplate, friendItemContent));
    }
    const bool chosen = SelectedIds().Contains(friends[i]->id);
    // Set without notifying, so that drawing the row does not count as a tap and reorder the
    // selection.
    friendToggleList[i]->UserToggle()->SetIsOnWithoutNotify(chosen);
    friendToggleList[i]->Set(friends[i], std::bind_front(&FriendChips::OnToggleFriendData, this), chosen);
  }
}

void FriendChips::OnToggleFriendData(bool value, const Ref<UserProfileData>& data) {
  // Removing by id first keeps a friend from being listed twice.
  selectedFriends.RemoveIf([&](const auto& user) { return user->id == data->id; });
  if (value) selectedFriends.push_back(data);
}

QML_TYPE(FriendChips)
#include "moc_friend_chips.cpp"
