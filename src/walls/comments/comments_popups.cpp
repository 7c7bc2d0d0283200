#include "walls/comments/comments_popups.h"

void PostCommentsPopup::Setup(const Args& args) {
  wallComments->Setup(args);
  wallComments->ShowCommentsCount();
  if (const auto commentId = args.Get<QString>(3)) HighlightReply(*commentId);
}

void PostCommentsPopup::Close() {
  WallPopupBase::Close();
  wallComments->Hide();
}

void WallCommentsPopup::Setup(const Args& args) {
  const auto post = args.Record<PostData>(1);
  wallPostItem = args.Object<BasePostItem>(2);
  clonedPostItem = Objects::Instantiate<BasePostItem>(
      post->postType == PostType::Event ? integrationPostTemplate : wallPostTemplate, scrollContent);
  clonedPostItem->Rect().SetAsFirstSibling();
  clonedPostItem->Setup(args.Record<SimpleWallData>(0), post, wallPostItem->ViewType(),
                        args.Get<BasePostItem::MentionUsers>(3).value_or(BasePostItem::MentionUsers()));
  clonedPostItem->SetAsComments(wallPostItem->SelectedImageIndex());
  wallComments->Setup(args);
  wallComments->SetClonedPostItemListener(clonedPostItem);
}

void WallCommentsPopup::Close() {
  PostCommentsPopup::Close();
  if (wallPostItem) wallPostItem->UpdateValuesAfterHidingComments(clonedPostItem->SelectedImageIndex());
}

QML_TYPE(PostCommentsPopup)
QML_TYPE(WallCommentsPopup)
#include "moc_comments_popups.cpp"
