/*
 * Connects the comments list to the popups around it. The variant with a card makes a copy of the
 * card that opened it, carries the selected image over to the copy, and hands the selection back
 * on closing.
 */
#include "walls/comments/comments_popups.h"

#include "core/screens/records/walls_screens.h"

void PostCommentsPopup::Setup(const Args& args) {
  const auto opened = args.Opened<PostCommentsArgs>();
  wallComments->Setup(opened.wall, opened.post, opened.listener, opened.mentionUsers);
  // Must follow the list's Setup, which hides the count label and sets the post that the count is
  // read from.
  wallComments->ShowCommentsCount();
  if (!opened.commentId.isEmpty()) HighlightReply(opened.commentId);
}

void PostCommentsPopup::Close() {
  WallPopupBase::Close();
  wallComments->Hide();
}

void WallCommentsPopup::Setup(const Args& args) {
  const auto [wall, post, card, mentionUsers] = args.Opened<WallPanelCommentsArgs>();
  wallPostItem = dynamic_cast<BasePostItem*>(card.Get());
  clonedPostItem = Objects::Instantiate<BasePostItem>(
      post->postType == PostType::Event ? integrationPostTemplate : wallPostTemplate, scrollContent);
  clonedPostItem->Rect().SetAsFirstSibling();
  clonedPostItem->Setup(wall, post, wallPostItem->ViewType(), mentionUsers);
  clonedPostItem->SetAsComments(wallPostItem->SelectedImageIndex());
  wallComments->Setup(wall, post, card, mentionUsers);
  // Lets the copy refresh itself when a comment is added or removed.
  wallComments->SetClonedPostItemListener(clonedPostItem);
}

void WallCommentsPopup::Close() {
  PostCommentsPopup::Close();
  // The original card is held weakly, as it may be gone by now.
  if (wallPostItem) wallPostItem->UpdateValuesAfterHidingComments(clonedPostItem->SelectedImageIndex());
}

QML_TYPE(PostCommentsPopup)
QML_TYPE(WallCommentsPopup)
#include "moc_comments_popups.cpp"
