/*
 * Lists received friend requests and lets the user accept, discard or look at each. A row's event
 * reaches OnRowPressed through the event table; an answer is sent, the row goes, and the listener
 * hears which requests are left.
 */
#include "accounts/profile/friends_pending_popup.h"

#include "accounts/profile/user_rows.h"

using Row = UserPopupFriendsPendingItem;
using namespace FriendEvents;

void UserPopupFriendsPendingPopup::Setup(const Args& args) {
  for (const auto& requester : args.Opened<FriendRequestsArgs>().requesters) {
    AddRow<Row>(rowTemplate, usersListRoot)->Setup(users.emplace_back(requester));
  }
  ShowCount();
}

EventTable UserPopupFriendsPendingPopup::Events() {
  EventTable events;
  const auto onRow = [this](const QString& command) {
    // The command is captured by value because the handler outlives this call.
    return [this, command](QObject* sender) {
      if (auto* row = qobject_cast<Row*>(sender)) OnRowPressed(*row, command);
    };
  };
  events.On(EVENT_ACCEPT, onRow(EVENT_ACCEPT.name));
  for (const char* command : {EVENT_DISCARD, EVENT_SHOW_PENDING_PROFILE}) events.On(command, onRow(command));
  return events;
}

void UserPopupFriendsPendingPopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void UserPopupFriendsPendingPopup::OnRowPressed(Row& row, const QString& command) {
  // Keeps its own reference to the user, who is still needed for the event after the row is
  // removed.
  const auto user = row.GetUserData();
  if (command == EVENT_SHOW_PENDING_PROFILE) {
    OpenProfile(*user);
  } else {
    Answer(*user, command == EVENT_ACCEPT.name);
    // The row goes without waiting for the reply.
    Objects::Remove(row.Item());
    users.Remove(user);
    ShowCount();
  }
  // Sent after the removal, so the listener gets the shortened list; opening a profile sends it
  // unchanged.
  SendEvent(EVENT_UPDATE_COUNT_PENDING_USERS, PendingPopupArgs{users, user, command});
}

void UserPopupFriendsPendingPopup::Answer(const UserProfileData& requester, bool accept) {
  auto request = accept ? Post(getAcceptRequest) : Delete(getCancelRequest);
  // The reply captures only the choice, so it does not depend on the popup still being open.
  request.With("userId", requester.id).Send().Always([accept](const auto& reply) {
    if (!reply) return Inject<IUISystem>()->ShowWarning(SOMETHING_WENT_WRONG);
    if (accept) Inject<IUserProfile>()->LoadFriends();
  });
}

void UserPopupFriendsPendingPopup::ShowCount() {
  title->SetText(Format(FRIEND_REQUESTS_TITLE, users.Count()));
  Objects::SetActive(emptyState, users.empty());
}

QML_TYPE(UserPopupFriendsPendingPopup)
#include "moc_friends_pending_popup.cpp"
