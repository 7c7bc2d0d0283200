/*
 * Shows a comment in two stages: SetBlockValues fills in what is visible, and Setup also binds the
 * post that likes, replies and deletion work on. Presses that concern the post leave as events
 * carrying the block and its post, for the list to handle.
 */
#include "walls/comments/wall_popup_comment_block.h"

#include "core/helpers/date_time_helper.h"
#include "core/helpers/text_helper.h"
#include "core/session/user_auth.h"
#include "posts/base_post_item.h"
#include "posts/optimistic_like.h"

void WallPopupCommentBlock::Setup(const Ref<PostData>& post, bool isReply, bool canDelete) {
  postData = post;
  SetBlockValues(post->userInfo, post->text, post->postTime, isReply, canDelete);
  UpdateLikeStatus();
}

void WallPopupCommentBlock::SetBlockValues(const Ref<UserProfileData>& authorData, const QString& commentText,
                                           const QString& time, bool isReply, bool canDelete) {
  itsReply = isReply;
  Q_EMIT itsReplyChanged();
  deleteButton->setVisible(canDelete);
  // Whoever may delete the comment gets the delete button in place of the like toggle.
  likeToggle->SetActive(!canDelete);
  author->SetText(authorData ? authorData->name : QString());
  profileImage->Load(authorData ? authorData->profilePicture : QString());
  text->SetMarkup(TextHelper::ProcessURLs(commentText));
  // A comment with media alone takes no room for text.
  text->SetActive(!IsBlank(commentText));
  postTime->SetText(DateTimeHelper::GetTimeAgoFormat(time));
}

void WallPopupCommentBlock::UpdateLikeStatus() {
  likeToggle->SetIsOnWithoutNotify(postData->iLikeIt);
  likesCountText->SetText(QString::number(postData->likesCount));
}

void WallPopupCommentBlock::Pulse() { PulseOverlay(highlight); }

void WallPopupCommentBlock::OnWriteReply() {
  if (!postData) return;
  // A pulse still running would go on changing the highlight that is now to stay.
  Tweens::Kill(highlight);
  highlight->setOpacity(1);
  highlight->setVisible(true);
  Report(CommentEvents::WRITE_REPLY);
}

void WallPopupCommentBlock::OnLikeClick() {
  // The press may already have flipped the toggle, so it is set back to off.
  if (!postData || !RequireMember()) return likeToggle->SetIsOnWithoutNotify(false);
  ToggleLike(postData, {likeRequest, dislikeRequest, postData->wall->id}, this, [this] { UpdateLikeStatus(); });
}

void WallPopupCommentBlock::OnLikesCountClick() {
  if (postData) ShowLikes(postData->wall->id, *postData);
}

// Links do not pass through here, since they need no post.
void WallPopupCommentBlock::Report(const QString& evName) {
  if (postData) SendEvent(evName, ReplyEventArgs{this, postData});
}

QML_TYPE(WallPopupCommentBlock)
#include "moc_wall_popup_comment_block.cpp"
