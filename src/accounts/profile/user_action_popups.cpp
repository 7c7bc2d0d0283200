/*
 * Carries out unfriending, blocking and reporting. Each popup takes its subject from the opening
 * record in `Setup`, then sends a single request while it holds a busy handle. The friendship
 * status and the list of blocked users change only after the server has agreed.
 */
#include "accounts/profile/user_action_popups.h"

#include "core/data/account_data.h"
#include "core/helpers/popup_paths.h"
#include "core/profile/i_user_profile.h"

void UserPopupFriendsOptionsPopup::Setup(const Args& args) {
  const auto opened = args.Opened<FriendOptionsPopupArgs>();
  user = opened.user;
  Objects::SetActive(unfriendUserBlock, opened.isFriend);
  userIcon->Load(user->profilePicture);
  userName->SetText(user->name);
}

Task UserPopupFriendsOptionsPopup::Unfriend() {
  const auto busy = uiSystem->Busy();
  const auto reply = co_await Delete(getCancelFriendRequest).With("userId", user->id).Send();
  if (!reply) co_return uiSystem->ShowMessage("Cannot unfriend user");
  // Written through the shared reference before the event goes out, because the profile page picks
  // its buttons from this status when the event arrives.
  user->friendshipStatus = UserFriendshipStatus::None;
  SendEvent(FriendEvents::EVENT_FRIEND_UNFRIEND, FriendsOptionsArgs{user});
  Inject<IUserProfile>()->LoadFriends();
  Close();
}

void UserPopupFriendsOptionsPopup::OnPressedBlockThisUser() {
  uiSystem->Open(BlockUserArgs{user}, true);
  Close();
}

void UserBlockPopup::Setup(const Args& args) {
  user = args.Opened<BlockUserArgs>().user;
  title->SetText(Format("Block {0}?", user->name));
  // Both texts are set up front; for a user named Ann they read "Block Ann?" and "Ann Blocked".
  blockedPopupTitle->SetText(Format("{0} Blocked", user->name));
}

Task UserBlockPopup::Block() {
  const auto busy = uiSystem->Busy();
  if (!co_await Post(postBlockUserRequest).With("userId", user->id).Send()) {
    uiSystem->ShowMessage("Blocking user is failed");
    // A failure leaves the same way as a finished block, down to the home screen.
    co_return OnPressedBlockedClose();
  }
  Inject<IUserProfile>()->BlockUser(user->id);
  // Swapping the two parts also changes what `OnBack` does, since it goes by the visibility of
  // `blockedPopup`.
  Objects::SetActive(question, false);
  Objects::SetActive(blockedPopup, true);
}

Task PopupUserReportUser::Send() {
  const auto busy = uiSystem->Busy();
  // For the id "u7" and the reason "spam" the text is "Report of user u7: spam".
  const FeedbackData report{Format("Report of user {0}: {1}", userId, reasonInput->Text())};
  if (!co_await Post(sendFeedbackRequest).Body(report).Send()) {
    // The popup stays open with the typed reason, so the user can send it again.
    co_return uiSystem->ShowMessage("Feedback is not sended. Please try again later");
  }
  uiSystem->ShowMessage("Thank you.\nWe appreciate your feedback");
  Close();
}

QML_TYPE(UserPopupFriendsOptionsPopup)
QML_TYPE(UserBlockPopup)
QML_TYPE(PopupUserReportUser)
#include "moc_user_action_popups.cpp"
