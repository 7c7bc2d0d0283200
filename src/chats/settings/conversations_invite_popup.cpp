/*
 * Loads the user's friends, shows a tickable row for each, and hands the ticked ones to the
 * listener. A row's toggle event goes through OnEvent and the event table to OnFriendDataToggle,
 * while a chip calls that method directly. It changes userFriends, then sets row and chip to
 * match. On finishing, the listener gets the whole selection and has to work out itself what has
 * changed.
 */
#include "chats/settings/conversations_invite_popup.h"

#include "core/events/friends_selected_args.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/chats_screens.h"
#include "ui/rows/user_data_toggle.h"
#include "ui/rows/user_popup_friends_item.h"

namespace {
constexpr int MAX_CONVERSATION_MEMBERS = 15;
/// The creator takes the last seat.
constexpr int MAX_FRIENDS = MAX_CONVERSATION_MEMBERS - 1;
}  // namespace

void ConversationsInvitePopup::Setup(const Args& args) {
  const auto opened = args.Opened<ConversationsInviteArgs>();
  SetOneListener(opened.listener);
  Run(LoadFriends(opened.tickedIds));
}

// The ids are taken by value because the coroutine goes on after Setup has returned.
Task ConversationsInvitePopup::LoadFriends(List<QString> listedFriends) {
  const Inject<IUserProfile> userProfile;
  if (!co_await userProfile->LoadFriends()) {
    uiSystem->ShowWarning("Cannot get data for this user");
    co_return Close();
  }
  const UserList friends = userProfile->Friends();
  noFriendsObject->setVisible(friends.empty());
  friendsViewObject->setVisible(!friends.empty());
  loadingObject->setVisible(false);

  // Ticked rows move to the top in the order of the friends list: with A, B, C, D and B and D
  // ticked, B goes to 0 and D to 1, giving B, D, A, C.
  int toggledItemIndex = 0;
  for (const auto& user : friends) {
    UserPopupFriendsItem* row = AddRow(user);
    if (!listedFriends.Contains(user->id)) continue;
    row->SetToggle(true, false);
    row->Rect().SetSiblingIndex(toggledItemIndex++);
  }
}

UserPopupFriendsItem* ConversationsInvitePopup::AddRow(const Ref<UserProfileData>& user) {
  auto* row = Objects::Instantiate<UserPopupFriendsItem>(friendRowTemplate, friendsContent);
  row->Setup(false, user, UserPopupFriendsItem::ViewType::Toggled, "");
  // Has to come before any SetToggle, or the row's event would not reach the selection.
  row->SetOneListener(this);
  return userFriendsItems.emplace_back(row);
}

EventTable ConversationsInvitePopup::Events() {
  EventTable events;
  events.On<FriendItemArgs>(FriendRowEvents::SELECT_TOGGLE,
                            [this](const FriendItemArgs& item) { OnFriendDataToggle(item.isSelected, item.user); });
  return events;
}

void ConversationsInvitePopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void ConversationsInvitePopup::OnFriendDataToggle(bool value, const Ref<UserProfileData>& user) {
  // Row and chip are set further down, so a report of a state already held ends here instead of
  // going round again.
  if (value == userFriends.Contains(user)) return;
  if (!value) {
    userFriends.Remove(user);
  } else if (userFriends.Count() < MAX_FRIENDS) {
    userFriends.push_back(user);
  } else {
    uiSystem->ShowWarning("Cannot exceed 16 members");
  }
  // Read back from the list, not taken from value: with 14 friends chosen a fifteenth is refused,
  // selected is false and the row loses its tick again.
  const bool selected = userFriends.Contains(user);
  ShowChip(user, selected);
  userFriendsItems.Find([&](auto* row) { return row->GetUserData() == user; })->SetToggle(selected, true);
}

void ConversationsInvitePopup::ShowChip(const Ref<UserProfileData>& user, bool show) {
  auto* chip = userFriendsToggles.Find([&](auto* made) { return made->GetUserData() == user; });
  // Chips are hidden and reused, not destroyed, so a user gets at most one.
  if (!chip && !show) return;
  if (!chip) {
    chip = userFriendsToggles.emplace_back(Objects::Instantiate<UserDataToggle>(chipTemplate, friendsToggleContent));
  }
  if (show) chip->Set(user, std::bind_front(&ConversationsInvitePopup::OnFriendDataToggle, this), true);
  chip->SetActive(show);
}

// Leaves userFriends to the rows' events, so the limit in OnFriendDataToggle holds here too.
void ConversationsInvitePopup::OnPressedSelectAllToggle(bool value) {
  for (UserPopupFriendsItem* row : userFriendsItems) row->SetToggle(value, false);
}

void ConversationsInvitePopup::OnPressedFinishAndPost() {
  // Until the friends are there nobody is ticked, which would read as removing them all.
  if (loadingObject->isVisible()) return;
  SendEvent(FriendsSelectedArgs::EVENT_ON_FINISH_INVITES, FriendsSelectedArgs{userFriends});
  Close();
}

QML_TYPE(ConversationsInvitePopup)
#include "moc_conversations_invite_popup.cpp"
