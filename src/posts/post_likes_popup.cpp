/*
 * Shows who likes a post, in a popup with one row per like. Setup puts up the total that the
 * opener already knew and starts LoadLikes, which fetches the list, adds the rows and corrects the
 * total. A press on a row comes back as an event, handled by the table that Events builds.
 */
#include "posts/post_likes_popup.h"
#include "core/screens/records/walls_screens.h"

#include "core/helpers/constants.h"
#include "core/rest/request.h"
#include "core/screens/records/accounts_screens.h"
#include "posts/post_text.h"
#include "ui/rows/user_popup_friends_item.h"

namespace {

void OpenProfileOnTop(const QString& userId) { Inject<IUISystem>()->Open(UserProfileArgs{userId}); }

}  // namespace

void PostLikesPopup::Setup(const Args& args) {
  const auto opened = args.Opened<LikesArgs>();
  ShowTotal(opened.likesCount);
  Run(LoadLikes(opened.wallId, opened.postId));
}

// The ids are taken by value because the coroutine goes on after Setup has returned and its
// `opened` is gone.
Task PostLikesPopup::LoadLikes(QString wallId, QString postId) {
  const auto busy = uiSystem->Busy();
  const auto likes = co_await Get(getLikesList).With("wallId", wallId).With("postId", postId).As<LikesRootData>();
  // After a failure the opener's total stays on show, above a list without rows.
  if (!likes) co_return uiSystem->ShowMessage("Cannot get likes for this post");
  for (const auto& like : likes->data) AddRow(*like);
  // The length of the received list replaces the opener's count, which may have been out of date.
  ShowTotal(likes->data.Count());
}

void PostLikesPopup::AddRow(const PostLikesData& like) {
  const auto user = MakeRef(UserProfileData{
      .id = like.userId, .name = like.userName, .profilePicture = like.profilePicture, .handle = like.handle});
  auto* row = Objects::Instantiate<UserPopupFriendsItem>(likesListItem, likesListRoot);
  row->SetOneListener(this);
  row->Setup(false, user, UserPopupFriendsItem::ViewType::Default);
}

void PostLikesPopup::ShowTotal(int count) { totalLikesText->SetText(PostText::Counted(count, "Like")); }

EventTable PostLikesPopup::Events() {
  EventTable events;
  events.On<FriendItemArgs>(FriendRowEvents::SHOW_FRIEND_PROFILE,
                            [](const FriendItemArgs& row) { OpenProfileOnTop(row.user->id); });
  return events;
}

void PostLikesItem::Setup(const PostLikesData& like) {
  userId = like.userId;
  name->SetText(like.userName);
  avatar->Load(like.profilePicture);
}

void PostLikesItem::OnPressed() {
  // An item whose like came without a user id ignores the press.
  if (!userId.isEmpty()) OpenProfileOnTop(userId);
}

QML_TYPE(PostLikesPopup)
QML_TYPE(PostLikesItem)
#include "moc_post_likes_popup.cpp"
