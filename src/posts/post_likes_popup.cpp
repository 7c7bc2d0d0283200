#include "posts/post_likes_popup.h"

#include "core/helpers/constants.h"
#include "core/rest/request.h"
#include "core/screens/records/accounts_screens.h"
#include "posts/post_text.h"
#include "ui/rows/user_popup_friends_item.h"

namespace {

void OpenProfileOnTop(const QString& userId) { Inject<IUISystem>()->Open(UserProfileArgs{userId}); }

}  // namespace

void PostLikesPopup::Setup(const Args& args) {
  ShowTotal(args.Int(2));
  Run(LoadLikes(args.Text(0), args.Text(1)));
}

Task PostLikesPopup::LoadLikes(QString wallId, QString postId) {
  const auto busy = uiSystem->Busy();
  const auto likes = co_await Get(getLikesList).With("wallId", wallId).With("postId", postId).As<LikesRootData>();
  if (!likes) co_return uiSystem->ShowMessage("Cannot get likes for this post");
  for (const auto& like : likes->data) AddRow(*like);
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

void PostLikesPopup::OnEvent(QObject*, const QString& evName, const Arg& args) {
  if (evName != UserPopupFriendsItem::EVENT_SHOW_FRIEND_PROFILE) return;
  OpenProfileOnTop(args.Get<FriendItemArgs>().value().user->id);
}

void PostLikesItem::Setup(const PostLikesData& like) {
  userId = like.userId;
  name->SetText(like.userName);
  avatar->Load(like.profilePicture);
}

void PostLikesItem::OnPressed() {
  if (!userId.isEmpty()) OpenProfileOnTop(userId);
}

QML_TYPE(PostLikesPopup)
QML_TYPE(PostLikesItem)
#include "moc_post_likes_popup.cpp"
