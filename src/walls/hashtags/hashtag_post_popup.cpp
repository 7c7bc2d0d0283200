/*
 * Lists the posts of one hashtag, fetched in a single request, and lets the user follow or
 * unfollow it. Setup keeps the record from the opening arguments, and loading, following and the
 * buttons all read it afterwards. The follow state lives in that shared record and nowhere else in
 * the popup.
 */
#include "walls/hashtags/hashtag_post_popup.h"
#include "core/screens/records/walls_screens.h"

#include "core/rest/request.h"

namespace {

constexpr char NO_DATA[] = "Cannot get data for this HashTag";

}  // namespace

void HashtagPostPopup::Setup(const Args& args) {
  hashTagData = args.Opened<HashTagPostArgs>().hashtag;

  if (!hashTagData) {
    uiSystem->ShowMessage(NO_DATA);
    // Handed to After rather than called here, so that Setup can return before the popup closes.
    After(0, [this] { Close(); });
    return;
  }
  tagText->SetText("#" + hashTagData->hashtagText);
  ShowFollowed();
  Run(LoadPosts());
}

Task HashtagPostPopup::LoadPosts() {
  scrollRectPosts->Initialize(this);
  const auto reply =
      co_await Get(getHashtagPostsData).With("hashtag", hashTagData->hashtagText).As<List<Ref<PostData>>>();
  SetLoading(WallPostsDirection::Down, false);
  if (!reply) co_return uiSystem->ShowMessage(NO_DATA);
  posts.Add(*reply);
  ReloadRows();
}

Task HashtagPostPopup::SetFollowed(bool follow) {
  if (!hashTagData) co_return;
  const auto busy = uiSystem->Busy();
  auto request = follow ? Post(followHashtagRequest) : Delete(unfollowHashtagRequest);
  if (!co_await request.With("hashtag", hashTagData->hashtagText).Send()) {
    co_return uiSystem->ShowMessage("Cannot Send Request Now");
  }
  // Changed only after the request has succeeded, so a failure leaves both buttons as they were.
  hashTagData->isFollowed = follow;
  ShowFollowed();
}

void HashtagPostPopup::ShowFollowed() {
  followButton->setVisible(!hashTagData->isFollowed);
  unfollowButton->setVisible(hashTagData->isFollowed);
}

void HashtagPostPopup::BindCard(BasePostItem& card, const Ref<PostData>& post) {
  card.Setup(post->wall, post, WallPostItemViewType::Normal);
}

QML_TYPE(HashtagPostPopup)
#include "moc_hashtag_post_popup.cpp"
