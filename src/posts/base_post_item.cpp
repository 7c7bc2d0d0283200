/*
 * Binds a post to a card and handles what the user does on it. `Setup` stores the post and fills
 * the carousel, then `CanUpdateValues` prepares the linked text and calls the virtual
 * `UpdateValues` to paint the rest. Events from the attachments and the post's menu arrive in the
 * `events` table, which changes the bound post, repaints it or reports upwards. A card may have no
 * wall, and the actions that need one then do nothing.
 */
#include "posts/base_post_item.h"

#include "core/data/search_data.h"
#include "core/helpers/constants.h"
#include "core/rest/request.h"
#include "core/screens/records/walls_screens.h"
#include "core/screens/ui_popup_base.h"
#include "core/tracking/events_tracking_system.h"
#include "posts/optimistic_like.h"
#include "posts/post_text.h"

Tween PulseOverlay(QQuickItem* overlay) {
  // An earlier fade on the same overlay would go on changing the opacity that is set next.
  Tweens::Kill(overlay);
  overlay->setOpacity(1);
  overlay->setVisible(true);
  return Tweens::Fade(overlay, 0.2, 0.75)
      .SetDelay(0.25)
      .SetEase(Ease::Linear)
      .SetLoops(4, true)
      .OnComplete(overlay, [overlay] { overlay->setVisible(false); });
}

void BasePostItem::OnCreated() {
  // The carousel passes its listener to views as it adds them, so this must happen before `Setup`
  // calls `Show`.
  carousel->SetOneListener(this);
  carousel->onPageChanged.Subscribe(this, [this](int page) {
    SendEvent(PostEvents::IMAGE_SELECTED, ImageSelectionArgs{.imageIndex = page, .cellIndex = CellIndex()});
  });
}

void BasePostItem::Setup(Ref<SimpleWallData> wall, Ref<PostData> post, WallPostItemViewType view, MentionUsers mentions,
                         bool interactable) {
  // Binding the same post again lets its flash run on; for another post it ends, or a reused card
  // would flash for the wrong one.
  if (post != postData) {
    pulse.Kill();
    Objects::SetActive(pulsar, false);
  }
  wallData = std::move(wall);
  postData = std::move(post);
  mentionUsers = std::move(mentions);
  viewType = view;
  itemType = WallPostItemType::Wall;
  if (!interactable) bottomLikePostsPanel->setVisible(false);
  carousel->SetActive(!postData->attachments.empty());
  carousel->Show(*postData);
}

void BasePostItem::CanUpdateValues() {
  if (!postData) return;
  // The text is made before `UpdateValues`, so that an override finds it up to date.
  postDataManipulatedText = PostText::WithLinks(postData->text);
  UpdateValues();
}

void BasePostItem::UpdateValues() {
  likeLogo->SetSprite(QString(postData->iLikeIt ? "favorite" : "favorite_border"));
  likeLogo->SetColor(postData->iLikeIt ? likeColor : plainLikeColor);
  likesCount->SetText(QString::number(postData->likesCount));
  commentsCount->SetText(QString::number(postData->repliesCount));
}

void BasePostItem::SetAsComments(int selectedImageIndex) {
  itemType = WallPostItemType::Comments;
  Objects::SetActive(wallDownLine, false);
  // The page is chosen after this call rather than within it. The carousel ignores a number that
  // has no page.
  After(0, [=, this] { SetLastSelectedPicture(selectedImageIndex); });
}

void BasePostItem::UpdateValuesAfterHidingComments(int lastSelectedImage) {
  CanUpdateValues();
  SetLastSelectedPicture(lastSelectedImage);
}

void BasePostItem::Pulse() {
  if (pulsar) pulse = PulseOverlay(pulsar);
}

BasePostItem::BasePostItem() {
  using namespace PostEvents;
  // Bound in the constructor, so the table is ready before a derived card adds its own entries.
  events.On(UPDATE_VALUES, [this] { CanUpdateValues(); })
      .On(INCREMENT_COMMENTS_COUNT, [this] { ChangeCommentsCount(1); })
      .On(DECREMENT_COMMENTS_COUNT, [this] { ChangeCommentsCount(-1); })
      .On(DELETE_POST, [this] { OnPostDeleted(); });
}

void BasePostItem::ChangeCommentsCount(int change) {
  // Needs a bound post, as there is no null check. The count is written into the post itself, so a
  // later repaint keeps it.
  postData->repliesCount += change;
  CanUpdateValues();
}

void BasePostItem::OnPostDeleted() {
  uiSystem->ShowMessage("Post deleted successfully");
  // The identifier is copied before any event goes out, because a listener may bind another post
  // to this card in response to the first.
  const PostIdArgs deleted{postData->postId};
  SendEvent(PostEvents::DECREMENT_POST_COUNT);
  SendEvent(PostEvents::DELETE_POST, deleted);
}

void BasePostItem::OnPressedLike() {
  if (wallData) ToggleLike(postData, {likeRequest, dislikeRequest, wallData->id}, this, [this] { CanUpdateValues(); });
}

void BasePostItem::OnPressedLikesCount() {
  if (wallData) ShowLikes(wallData->id, *postData);
}

void BasePostItem::OnPressHyperlink(const QString& info) {
  // This test comes first because a web address may itself contain a '#', and would otherwise be
  // taken for a hashtag.
  if (PostText::OpenIfWebAddress(info)) return;
  if (!info.contains('#')) return ShowUserProfile(info);
  // "#sun" is looked up as "sun". Text without a '#' was already treated as a user above.
  Run(OpenHashtag(QString(info).remove('#')));
}

Task BasePostItem::OpenHashtag(QString hashtag) {
  auto busy = uiSystem->Busy();
  const auto reply = co_await Get(hashtagDataRequest).With("hashtag", hashtag).As<List<Ref<HashTagData>>>();
  // Released by hand so that the busy state does not last until the end of the coroutine, past the
  // message or the new screen.
  busy.Release();
  // A failed request and an empty list end the same way, and `front()` below needs at least one
  // entry.
  if (!reply || reply->empty()) co_return uiSystem->ShowMessage("Cannot get data for this HashTag");
  uiSystem->Open(HashTagPostArgs{.hashtag = reply->front()});
}

void BasePostItem::OnPressedComment() {
  // A card that heads the comments screen must not open that screen again.
  if (itemType == WallPostItemType::Comments || !wallData) return;
  uiSystem->Open(WallPanelCommentsArgs{.wall = wallData, .post = postData, .card = this, .mentionUsers = mentionUsers},
                 true);
}

void BasePostItem::OnHighlightComment(const QString& postId) {
  if (!wallData) return;
  auto* comments =
      uiSystem->Open<ICommentsScreen>(WallPanelCommentsArgs{.wall = wallData, .post = postData, .card = this}, true);
  // The screen may not have opened, and an empty identifier just shows the comments without
  // pointing one out.
  if (comments && !postId.isEmpty()) comments->HighlightReply(postId);
}

void BasePostItem::OnPressedOpenPostProperties() {
  if (!wallData) return;
  auto* menu = uiSystem->Open<ICustomEventSender>(PostPropertiesArgs{.wall = wallData, .post = postData}, true);
  // The card listens to the menu, so events such as `DELETE_POST` reach the table bound in the
  // constructor.
  if (menu) menu->SetOneListener(this);
}

std::optional<JsonValue::Object> BasePostItem::UsageEventProperties(const QString&) const {
  return PostShareEvent(postData);
}

void BasePostItem::OnPressedShare() {
  // Takes the first attachment, not the page in view. The picture is empty without attachments or
  // while the first has not loaded.
  const QImage preview = carousel->Views().empty() ? QImage() : carousel->Views().front()->GetPreview();
  uiSystem->Open(WallPostShareArgs{.author = postData->userInfo, .text = postData->text, .picture = preview});
}

#include "moc_base_post_item.cpp"
