/*
 * Shows a post's author, age and counters and handles the taps on them. Show keeps the post and
 * its wall, and UpdateValues redraws from that post, so a change is made on the record first and
 * then displayed. Liking, the list of likes and the author's profile ask for a member.
 */
#include "feed/pager/post_controls.h"

#include "core/helpers/date_time_helper.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/walls_screens.h"
#include "core/session/user_auth.h"
#include "posts/optimistic_like.h"
#include "posts/post_events.h"
#include "posts/post_text.h"

void PostControls::Show(Ref<PostData> post, Ref<SimpleWallData> wall) {
  postData = post;
  wallData = wall;
  profileIcon->Load(post->userInfo ? post->userInfo->profilePicture : QString());
  userName->SetText(AuthorName(*post));
  UpdateValues();
}

void PostControls::UpdateValues() {
  likeToggle->SetIsOnWithoutNotify(postData->iLikeIt);
  likesCount->SetText(ToText(postData->likesCount));
  repliesCount->SetText(ToText(postData->repliesCount));
  postDateLabel->SetText(DateTimeHelper::GetTimeAgoFormat(postData->postTime));
}

void PostControls::OnEvent(QObject*, const QString& evName, const Arg&) {
  // Each comparison counts as 1 or 0, so the result is 1 for an added comment, -1 for a removed
  // one and 0 for other events.
  const int change =
      (evName == PostEvents::INCREMENT_COMMENTS_COUNT) - (evName == PostEvents::DECREMENT_COMMENTS_COUNT);
  if (change == 0) return;
  postData->repliesCount = std::max(postData->repliesCount + change, 0);
  UpdateValues();
}

void PostControls::OnLikeClick() {
  // The tap has already flipped the toggle, so redrawing from the unchanged post puts it back.
  if (!RequireMember()) return UpdateValues();
  ToggleLike(postData, {likeRequest, dislikeRequest, WallId()}, this, [this] { UpdateValues(); });
}

void PostControls::OnLikesCountClick() {
  if (RequireMember()) ShowLikes(WallId(), *postData);
}

void PostControls::OnCommentsClick() {
  // Passing itself as the listener is what brings comment changes to OnEvent.
  uiSystem->Open(PostCommentsArgs{.wall = wallData, .post = postData, .listener = this}, true);
}

void PostControls::OnAuthorClick() {
  if (RequireMember() && postData->userInfo) ShowUserProfile(postData->userInfo->id);
}

void PostControls::OnMoreClick() {
  uiSystem->ShowPopup(Constants::POPUP_FEED_VIEW_POST_PROPERTIES, true, {wallData, postData});
}

QML_TYPE(PostControls)

#include "moc_post_controls.cpp"
