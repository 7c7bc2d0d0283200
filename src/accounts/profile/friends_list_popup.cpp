/*
 * Lists one user's friends with a name filter, and on the own list also handles received requests
 * and the switch that hides the list. Setup chooses the loads, which run on their own and may
 * finish in either order. Rows and the popups opened from here answer with events, which OnEvent
 * passes to the table; these change rows, requests and the friends count.
 */
#include "accounts/profile/friends_list_popup.h"

#include "accounts/profile/user_rows.h"

using namespace Constants;
using namespace FriendEvents;

namespace {
constexpr auto LOAD_FAILED = "Cannot get friends data";
}

void UserPopupFriendsListPopup::Setup(const Args& args) {
  const auto opened = args.Opened<FriendsListArgs>();
  const auto curUser = opened.user;
  myselfUser = curUser->id == userProfile->UserId();
  title->SetText(Format("{0}'s Friends", curUser->name));
  hideFriendsSelectorBlock->SetActive(myselfUser);
  if (myselfUser) {
    // Set without notification, so that showing the stored value is not taken for a press.
    hideFriendsSelectorBlock->SetIsOnWithoutNotify(userProfile->UserInfo()->friendsHidden);
    Run(LoadInvitations(opened.requesterId, opened.fromNotification));
    Run(LoadOwnFriends());
  } else if (curUser->friendsHidden) {
    // An empty list still has to go through here, to take the skeleton away and show the message
    // for no results.
    SetupFriends({});
  } else {
    Run(LoadFriendsOf(curUser->id));
  }
}

Task UserPopupFriendsListPopup::LoadOwnFriends() {
  if (!co_await userProfile->LoadFriends()) uiSystem->ShowMessage(LOAD_FAILED);
  // Runs after a failed load too, and then shows whatever friends the profile holds.
  SetupFriends(userProfile->Friends());
}

Task UserPopupFriendsListPopup::LoadFriendsOf(QString userId) {
  const auto friends = co_await Get(getUserFriendsRequest).With("pageNumber", 0).With("userId", userId).As<Users>();
  if (!friends) uiSystem->ShowMessage(LOAD_FAILED);
  // A failure gives an empty list, so the skeleton does not stay.
  SetupFriends(friends.ValueOr());
}

Task UserPopupFriendsListPopup::LoadInvitations(QString fromNotifUserId, bool fromNotificationClick) {
  const auto requesters = co_await Get(getInvitaionsRequest).With("pageNumber", 0).As<Users>();
  if (!requesters) co_return uiSystem->ShowMessage(LOAD_FAILED);
  SetupFriendInvitations(*requesters);
  const bool named = invitationUsers.Any([&](const auto& user) { return user->id == fromNotifUserId; });
  // With a requester's id, the requests open only if that user is still among them: id "7" opens
  // them for requests from 3 and 7, but not from 3 alone. Without an id, it is enough that a
  // notification was pressed.
  if (fromNotifUserId.isEmpty() ? fromNotificationClick : named) OnPressedShowInvitationUsers();
}

void UserPopupFriendsListPopup::SetupFriends(const Users& friends) {
  Objects::SetActive(skeleton, false);
  Objects::RemoveChildren(friendsListRoot);
  // The list holds plain pointers to the rows, so it must be emptied along with their items.
  rows.clear();
  for (const auto& user : friends) {
    if (user) AddFriend(user);
  }
  // The user may have searched while the friends were loading, so the new rows get the current
  // filter.
  OnConfirmSearch(filter);
}

void UserPopupFriendsListPopup::AddFriend(const Ref<UserProfileData>& user) {
  rows.emplace_back(AddRow<UserPopupFriendsItem>(rowTemplate, friendsListRoot))
      ->Setup(myselfUser, user, UserPopupFriendsItem::ViewType::Default);
}

void UserPopupFriendsListPopup::RemoveUserFromList(const QString& userId) {
  UserPopupFriendsItem* row = rows.Find([&](auto* other) { return other->GetUserData()->id == userId; });
  // If no row belongs to the user, nothing is removed from the list and the row is not touched.
  if (rows.Remove(row)) Objects::Remove(row->Item());
  OnConfirmSearch(filter);
}

void UserPopupFriendsListPopup::SetupFriendInvitations(Users users) {
  invitationUsers = std::move(users);
  // Empty entries go first, since the count and the search for a requester's id rely on real
  // users.
  invitationUsers.Remove(nullptr);
  friendInvitaionsBlock->SetActive(!invitationUsers.empty());
  friendInvitaionsBlock->SetText(Format(FRIEND_REQUESTS_TITLE, invitationUsers.Count()));
}

void UserPopupFriendsListPopup::OnPressedShowInvitationUsers() {
  OpenAndListen(FriendRequestsArgs{invitationUsers}, true);
}

void UserPopupFriendsListPopup::OnPressSearch() {
  searchInputField->SetActive(!searchInputField->IsActive());
  if (searchInputField->IsActive()) return searchInputField->Focus();
  // Closing the search also drops the filter, or rows would stay hidden with no field to explain
  // it.
  searchInputField->Clear();
  OnConfirmSearch("");
}

void UserPopupFriendsListPopup::OnConfirmSearch(const QString& text) {
  // Every name contains the empty text, so a blank search shows all rows. With no rows at all, the
  // message appears whatever the filter.
  filter = IsBlank(text) ? "" : text;
  const auto matches = [this](auto* row) { return row->GetUserData()->name.contains(filter, Qt::CaseInsensitive); };
  for (UserPopupFriendsItem* row : rows) row->SetActive(matches(row));
  Objects::SetActive(noResultMsg, !rows.Any(matches));
}

void UserPopupFriendsListPopup::OnSearchTextChanged(const QString& text) {
  if (IsBlank(text) && !filter.isEmpty()) OnConfirmSearch("");
}

void UserPopupFriendsListPopup::OnPressedHideFriends(bool hide) {
  // The new value counts at once and is turned back if the request fails.
  userProfile->UserInfo()->friendsHidden = hide;
  const auto request = Post(hideFriendsRequest).With("property", "friendsHidden").With("value", hide).Send();
  // The reply may come after the popup has closed, so this captures no popup and holds the toggle
  // weakly.
  request.Always([hide, toggle = Weak<Toggle>(hideFriendsSelectorBlock)](const auto& reply) {
    if (reply) return;
    Inject<IUserProfile>()->UserInfo()->friendsHidden = !hide;
    if (toggle) toggle->SetIsOnWithoutNotify(!hide);
    Inject<IUISystem>()->ShowWarning(SOMETHING_WENT_WRONG);
  });
}

EventTable UserPopupFriendsListPopup::Events() {
  EventTable events;
  events
      .On<PendingPopupArgs>(EVENT_UPDATE_COUNT_PENDING_USERS,
                            [this](const PendingPopupArgs& change) { OnPendingUsersChanged(change); })
      .On<FriendItemArgs>(FriendRowEvents::SHOW_FRIEND_PROFILE,
                          [this](const FriendItemArgs& row) { OpenProfile(*row.user); })
      .On<FriendItemArgs>(FriendRowEvents::FRIEND_OPTIONS,
                          [this](const FriendItemArgs& row) {
                            OpenAndListen(FriendOptionsPopupArgs{row.user, true}, true);
                          })
      .On<FriendsOptionsArgs>(EVENT_FRIEND_UNFRIEND, [this](const FriendsOptionsArgs& unfriended) {
        // Another user's list keeps its row; the count changes in both cases.
        if (myselfUser) RemoveUserFromList(unfriended.user->id);
        ChangeFriendsCount(-1);
      });
  return events;
}

void UserPopupFriendsListPopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void UserPopupFriendsListPopup::OnPendingUsersChanged(const PendingPopupArgs& change) {
  // The event brings all remaining requests, so they replace the old ones. A command that is
  // neither a discard nor an acceptance changes nothing more.
  SetupFriendInvitations(change.users);
  if (change.UserPendingCommand == EVENT_DISCARD) {
    change.acceptedUser->friendshipStatus = UserFriendshipStatus::None;
  } else if (change.UserPendingCommand == EVENT_ACCEPT.name) {
    change.acceptedUser->friendshipStatus = UserFriendshipStatus::Friends;
    AddFriend(change.acceptedUser);
    // The added row must follow the current filter, and the message for no results may have to go.
    OnConfirmSearch(filter);
    ChangeFriendsCount(1);
  }
}

void UserPopupFriendsListPopup::ChangeFriendsCount(int change) {
  // The event tells only the direction, so a change must be 1 or -1. With no listener or no open
  // profile, the stored count is changed here.
  if (listener && uiSystem->PopupIsOpened(POPUP_NAME_USER_PROFILE)) {
    SendEvent(change > 0 ? INCREMENT_ACTUAL_FRIENDS : DECREMENT_ACTUAL_FRIENDS);
  } else {
    userProfile->UserInfo()->friendsCount += change;
  }
}

QML_TYPE(UserPopupFriendsListPopup)
#include "moc_friends_list_popup.cpp"
