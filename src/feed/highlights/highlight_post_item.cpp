/*
 * Fills one page of the pager with a post and reshapes it when the view state changes. Setup
 * writes the texts and puts the page back to Collapsed; SetState decides whether the carousel
 * scrolls and the comments are loaded. A press on the comment button only sends an event and
 * leaves the state as it is.
 */
#include "feed/highlights/highlight_post_item.h"

#include "core/helpers/constants.h"
#include "core/helpers/date_time_helper.h"
#include "core/helpers/text_helper.h"
#include "core/screens/records/walls_screens.h"
#include "core/tracking/events_tracking_system.h"
#include "engine/text/format.h"
#include "posts/post_text.h"
#include "walls/comments/wall_comments.h"

void HighlightPostItem::OnCreated() {
  BasePostItem::OnCreated();
  mainPanel->setParentItem(commentsContent);
  RectTransform(mainPanel).SetAsFirstSibling();
}

void HighlightPostItem::Setup(Ref<SimpleWallData> wall, Ref<PostData> post, WallPostItemViewType view,
                              MentionUsers mentions, bool interactable) {
  // The wall and the post are moved away here, so the lines below read the members instead.
  BasePostItem::Setup(std::move(wall), std::move(post), view, std::move(mentions), interactable);
  authorThePost->SetText(AuthorLine(*postData));
  CanUpdateValues();
  text->SetMarkup(postDataManipulatedText);
  text->SetActive(!IsBlank(postDataManipulatedText));
  // Also rewinds the column, so a page reused for another post does not open expanded or halfway
  // down.
  SetState(HighlightViewState::Collapsed);
}

void HighlightPostItem::UpdateValues() {
  BasePostItem::UpdateValues();
  postDateBuilding->SetText(DateTimeHelper::GetTimeAgoFormat(postData->postTime) + "  |  " +
                            TextHelper::GetWallShortName(wallData ? wallData->name : QString()));
  collapsedAttachmentsCounterText->SetText("+" + QString::number(postData->attachments.Count()));
}

void HighlightPostItem::SetState(HighlightViewState newState) {
  state = newState;
  emit stateChanged();
  const bool expanded = state == HighlightViewState::Expanded;
  carousel->Pager()->SetScrollable(expanded);
  // Any state but Expanded ends here with the column at its top, so the comments and the tracked
  // event belong to expansion alone. The former state is not compared: a second call with Expanded
  // repeats both.
  if (!expanded) return Objects::GetComponentInParent<ScrollView>(commentsContent)->SetContentPosition({});
  if (wallData) wallComments->Setup(wallData, postData, this, mentionUsers);

  Inject<IEventsTrackingSystem>()->TrackEvent(Constants::TRACK_EVENT_NAME_EXPANDED_POST_IN_HIGHLIGHTS_JOURNEY);
}

void HighlightPostItem::SetAsHighlightItem(bool isHighlight) {
  normalHeader->setVisible(isHighlight);
  preheaderLayer->setVisible(!isHighlight);
}

void HighlightPostItem::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  BasePostItem::OnEvent(sender, evName, args);
  if (evName == AttachmentEvents::PREVIEW_ME) carousel->OpenViewer(sender);
}

void HighlightPostItem::OnPressedComment() {
  // Collapsed asks to expand and Expanded to collapse, while a minimized page ignores the press.
  if (state == HighlightViewState::Minimized) return;
  SendEvent(state == HighlightViewState::Collapsed ? EVENT_EXPAND : EVENT_COLLAPSE);
}

void HighlightPostItem::OnPressedOpenUserProfile() {
  if (postData->userInfo) ShowUserProfile(postData->userInfo->id);
}

void HighlightPostItem::OnPressWallAddress() {
  if (wallData) uiSystem->Open(WallPanelArgs{.wallId = wallData->id});
}

void HighlightPostItem::OnPressImageOverride() {
  if (!carousel->Views().empty()) carousel->Views().front()->OnPressedPreviewMe();
}

QML_TYPE(HighlightPostItem)

#include "moc_highlight_post_item.cpp"
