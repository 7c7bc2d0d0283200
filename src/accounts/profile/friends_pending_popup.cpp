#include "accounts/profile/friends_pending_popup.h"

#include "accounts/profile/user_rows.h"

using Row = UserPopupFriendsPendingItem;

void UserPopupFriendsPendingPopup::Setup(const Args& args) {
  for (const auto& requester : args.Opened<FriendRequestsArgs>().requesters) {
    AddRow<Row>(rowTemplate, usersListRoot)->Setup(users.emplace_back(requester));
  }
  ShowCount();
}

void UserPopupFriendsPendingPopup::OnEvent(QObject* sender, const QString& evName, const Arg&) {
  const auto* row = qobject_cast<Row*>(sender);
  if (!row) return;
  const auto user = row->GetUserData();
  if (evName == Row::EVENT_SHOW_PENDING_PROFILE) {
    OpenProfile(*user);
  } else {
    Answer(*user, evName == Row::EVENT_ACCEPT);
    Objects::Remove(row->Item());
    users.Remove(user);
    ShowCount();
  }
  SendEvent(FriendEvents::EVENT_UPDATE_COUNT_PENDING_USERS, PendingPopupArgs{users, user, evName});
}

void UserPopupFriendsPendingPopup::Answer(const UserProfileData& requester, bool accept) {
  auto request = accept ? Post(getAcceptRequest) : Delete(getCancelRequest);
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
