/*
 * Collects a comment's text, media and reply target until the owner takes them with TakeDraft.
 * Taking a draft leaves the reply target set, so a failed send can be tried again as the same
 * reply.
 */
#include "walls/comments/comment_input.h"

#include "posts/post_text.h"

namespace {

/// How far the keyboard may cover the panel's lower margin.
constexpr double KEYBOARD_OVERLAP = 65;

}  // namespace

bool CommentInput::IsEmpty() const {
  return IsBlank(enterUserCommentInputField->Text()) && attachmentRoot->Views().empty();
}

CommentInput::Draft CommentInput::TakeDraft() {
  Draft draft{enterUserCommentInputField->RichText(), attachmentRoot->TakeAll()};
  enterUserCommentInputField->Clear();
  return draft;
}

void CommentInput::GiveBack(const QString& richText) {
  // Only the text comes back, and even a single space typed since then keeps it out.
  if (enterUserCommentInputField->Text().isEmpty()) enterUserCommentInputField->SetRichText(richText);
}

void CommentInput::StartReply(WallPopupCommentBlock* block) {
  // Pressing reply on the same block again must not take away its highlight.
  if (activeReplyBlock && activeReplyBlock != block) activeReplyBlock->UnSelect();
  activeReplyBlock = block;
  replyingToText->SetText("Replying To " + AuthorName(*block->BoundPost()));
  replyCancelLayer->setVisible(true);
  enterUserCommentInputField->Focus();
}

void CommentInput::OnPressedCancelReply() {
  if (activeReplyBlock) activeReplyBlock->UnSelect();
  activeReplyBlock = nullptr;
  replyCancelLayer->setVisible(false);
}

Task CommentInput::Attach(CaptureOrLibrary source) {
  if (IsFull()) co_return;
  for (const auto& medium : co_await PickMedia(source, false)) {
    // Checked again for each medium, because one pick can bring several: with four attached and
    // three picked, only the first is added.
    if (IsFull()) break;
    PostGraphicItemBase* view = PostGraphicItemBase::Create(medium.type, attachmentRoot);
    view->SetOneListener(this);
    // Entered first, because a video that is too large asks to be removed from inside its set-up.
    attachmentRoot->Add(view);
    view->Setup(medium.args);
  }
}

EventTable CommentInput::Events() {
  EventTable events;
  events.On(AttachmentEvents::DELETE_ME,
            [this](QObject* sender) { attachmentRoot->Remove(qobject_cast<PostGraphicItemBase*>(sender)); });
  return events;
}

void CommentInput::OnKeyboardHeightChanged(double height) {
  // A keyboard of 300 gives a spacer of 235; one of 65 or less gives 0.
  RectTransform(spaceAboveInputField).SetHeight(std::max(0.0, height - KEYBOARD_OVERLAP));
}

QML_TYPE(CommentInput)
#include "moc_comment_input.cpp"
