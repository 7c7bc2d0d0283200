/*
 * Loads a post's comments into blocks, and sends and deletes comments while keeping the count, the
 * empty state and the reply target in step. A new comment gets its block at once and its post only
 * when the server answers; a failed or cancelled send goes through UndoSend, which takes the block
 * away and returns the text. Removing a block by RemoveBlock also corrects the count. Blocks can
 * vanish during any wait, so later steps look them up again or hold them weakly where that
 * matters.
 */
#include "walls/comments/wall_comments.h"

#include "core/data/new_post_data.h"
#include "core/profile/i_user_profile.h"
#include "core/rest/request.h"
#include "core/screens/notices.h"
#include "core/session/user_auth.h"
#include "engine/time.h"
#include "platform/device.h"
#include "posts/post_events.h"
#include "posts/post_text.h"

namespace {

/// Seconds in which a send that is ready can still be cancelled.
constexpr double SEND_DELAY = 0.2;

}  // namespace

void CommentCounter::Change(int change) const {
  // Read before the listener is told, because the listener may change the same post's count. From
  // 4, a change of 1 ends at 5 whether or not the listener has already raised it.
  const int before = post->repliesCount;
  if (listener) {
    listener->OnEvent(nullptr, change > 0 ? PostEvents::INCREMENT_COMMENTS_COUNT : PostEvents::DECREMENT_COMMENTS_COUNT,
                      {});
  }
  post->repliesCount = std::max(before + change, 0);
}

void WallComments::Setup(Ref<SimpleWallData> wall, Ref<PostData> post, ICustomEventListener* listener,
                         List<Ref<UserProfileData>> mentionUsers) {
  // A highlight card sets its comments up anew each time it expands, and the comments it is still sending stay.
  const bool samePost = postData && postData->postId == post->postId;
  // Done before the blocks go, since one of them may be the reply target.
  if (inputPanel->ActiveReplyBlock()) inputPanel->OnPressedCancelReply();
  for (Block* block : Objects::GetComponentsInChildren<Block>(replyRoot)) {
    // The search also finds nested replies; these are skipped here and go with the comment that
    // holds them.
    if (block->Item()->parentItem() != replyRoot || (samePost && IsSending(block))) continue;
    // What is dropped half sent does not count.
    IsSending(block) ? RemoveBlock(block) : Objects::Remove(block->Item());
  }
  // The post and counter change only after the loop above, where RemoveBlock must still lower the
  // count of the previous post.
  wallData = wall;
  postData = post;
  counter = {postData, listener};
  totalComments->SetActive(false);
  emptyState->setVisible(false);
  loading.Stop();
  loading = Run(RequestComments(std::move(mentionUsers)));

  if (Inject<IUserAuthSystem>()->IsAnonymous()) inputPanel->SetActive(false);
}

Task WallComments::RequestComments(List<Ref<UserProfileData>> mentionUsers) {
  const auto busy = uiSystem->Busy();
  const auto replies = co_await Get(getRepliesRequest)
                           .With("wallId", wallData->id)
                           .With("postId", postData->postId)
                           .With("continuationToken", QString(""))
                           .As<PostRootData>();
  // Comes before the check of the reply, so that mentions work even when the comments fail to
  // load.
  inputPanel->OfferMentions(mentionUsers);
  if (!replies) co_return Log::Info("Get replies is bad");
  // Looked up after the wait, to include comments kept by Setup or sent meanwhile. Those that the
  // server also returns are matched by id and not added twice.
  const auto shown = Objects::GetComponentsInChildren<Block>(replyRoot);
  for (const auto& comment : replies->data) {
    const bool isShown =
        shown.Any([&](Block* block) { return block->BoundPost() && block->BoundPost()->postId == comment->postId; });
    // The owner of the post may delete every comment under it.
    if (!isShown) AddPost(comment, replyRoot, IsOwnPost(*postData));
  }
  isCommentsCreated = true;
  UpdateEmptyState();
}

WallPopupCommentBlock* WallComments::NewBlock(QQuickItem* parent) {
  auto* block = Objects::Instantiate<Block>(commentOrReplyBlockTemplate, parent);
  block->SetOneListener(this);
  return block;
}

void WallComments::AddPost(const Ref<PostData>& post, QQuickItem* parent, bool canDelete) {
  if (!post || post->deleted) return;
  // Whoever may delete a comment may also delete the replies to it.
  canDelete = canDelete || IsOwnPost(*post);
  // The block's like handlers read the wall's id through the post.
  post->wall = wallData;
  Block* block = NewBlock(parent);
  block->Setup(post, parent != replyRoot, canDelete);
  for (const auto& reply : post->subPosts) AddPost(reply, block->RepliesRoot(), canDelete);
  for (const auto& attachment : post->attachments) {
    PostGraphicItemBase* view = PostGraphicItemBase::Create(attachment->mediaType, block->Item());
    block->AttachMedia(view);
    view->SetupReadOnly(attachment, postData->postId);
  }
}

void WallComments::ShowCommentsCount() {
  showsCount = true;
  totalComments->SetText(PostText::Counted(postData->repliesCount, "Comment"));
  totalComments->SetActive(true);
}

void WallComments::HighlightReply(const QString& postId) {
  pulseRoutine.Stop();
  pulseRoutine = Run(PulseComment(postId));
}

Task WallComments::PulseComment(QString postId) {
  // A popup asks for the highlight right after Setup, when the list is usually still loading.
  co_await Until([this] { return isCommentsCreated; });
  const Weak<Block> block = Objects::GetComponentsInChildren<Block>(replyRoot).Find(
      [&](Block* other) { return other->BoundPost() && other->BoundPost()->postId == postId; });
  if (!block) co_return;
  block->Pulse();
  co_await NextFrame();
  // The block may have been removed during the frame's wait.
  if (block) ScrollTo(block);
}

void WallComments::ScrollTo(Block* block) {
  // A block that was just added has no final position until the layout is rebuilt.
  Rect().RebuildLayout();
  scrollView->SetNormalizedPosition(Qt::Vertical, scrollView->CenterPosition(block->Item(), Qt::Vertical));
}

EventTable WallComments::Events() {
  using namespace CommentEvents;
  EventTable events;
  events
      .On<HyperlinkEventArgs>(HYPERLINK,
                              [](const HyperlinkEventArgs& link) {
                                // A link that is not a web address is taken as a user's id.
                                if (!PostText::OpenIfWebAddress(link.info)) ShowUserProfile(link.info);
                              })
      .On<ReplyEventArgs>(WRITE_REPLY, [this](const ReplyEventArgs& reply) { inputPanel->StartReply(reply.comment); })
      .On<ReplyEventArgs>(DELETE, [this](const ReplyEventArgs& reply) { Run(DeleteComment(reply.comment)); })
      .On<ReplyEventArgs>(USER_PROFILE, [](const ReplyEventArgs& reply) {
        if (reply.postData->userInfo) ShowUserProfile(reply.postData->userInfo->id);
      });
  return events;
}

void WallComments::OnUserPostCreateNewText() {
  if (inputPanel->IsEmpty()) return;
  // Checked before the draft is taken, so that without a network the text and media stay in the
  // input.
  if (!Inject<IDevice>()->HasNetwork()) {
    Notices::Ask(GenericPopupType::ERROR, "Ooops", "There is no internet connection or bad network");
    return;
  }
  Block* answered = inputPanel->ActiveReplyBlock();
  const auto draft = inputPanel->TakeDraft();
  Block* block = NewBlock(answered ? answered->RepliesRoot() : replyRoot);
  // `answered` serves as the reply flag here: it is null for a comment on the post itself.
  // Deleting is not offered until the server has given the comment its post.
  block->SetBlockValues(Inject<IUserProfile>()->UserInfo(), draft.richText, Time::Now().toUTC().toString(Qt::ISODate),
                        answered, false);
  for (PostGraphicItemBase* view : draft.views) {
    block->AttachMedia(view);
    view->MarkReadOnly();
  }
  // Only direct comments count and go to the top; a reply changes neither the count nor the order
  // of comments.
  if (answered) {
    answered->UnSelect();
  } else {
    block->Rect().SetAsFirstSibling();
    ChangeCommentsCount(1);
  }
  UpdateEmptyState();
  ScrollTo(block);

  // Each send belongs to its block, so that several can be under way.
  auto* sending = new UploadingSend;
  // As a child of the block, the send can be found by IsSending.
  sending->setParent(block);
  sending->onCanceled.Subscribe(block, [=, this] { UndoSend(block, draft.richText, "Uploading Cancelled"); });
  // The id is taken now, because the user may pick another comment to answer while this one
  // uploads.
  sending->Start(SendReply(sending, block, (answered ? answered->BoundPost() : postData)->postId, draft.richText));
}

Task WallComments::SendReply(UploadingSend* sending, Block* block, QString postId, QString text) {
  const auto ids = co_await WaitForUploads(block->Media());
  if (!ids) co_return UndoSend(block, text, UploadingSend::UPLOAD_FAILED);
  co_await Seconds(SEND_DELAY);
  sending->HideIndicator();

  const auto request = Post(sendPostRequest)
                           .With("wallId", wallData->id)
                           .With("postId", postId)
                           .Body(NewPostBodyData{.text = text, .attchmentIds = *ids})
                           .As<PostData>();
  // While this component lives, UndoSend takes the count back. This handles a failure that arrives
  // after it is gone, so it works on a copy of the counter and a reply flag read beforehand.
  request.Always([box = Weak(this), counter = counter, isReply = block->IsReply()](const auto& sent) {
    if (!sent && !box && !isReply) counter.Change(-1);
  });
  const auto sent = co_await request;
  if (!sent) {
    ReportFailure(sent.Error());
    co_return UndoSend(block, text, "Cannot get posts for this wall");
  }
  sent->wall = wallData;
  // Replaces the provisional author, text and time with the server's, and gives the block the post
  // that its controls need.
  block->Setup(*sent, block->IsReply(), true);
  // The reply target is dropped only on success, and only if it is still the comment that was
  // answered.
  const Block* answered = inputPanel->ActiveReplyBlock();
  if (answered && answered->BoundPost()->postId == postId) inputPanel->OnPressedCancelReply();
}

bool WallComments::IsSending(const Block* block) {
  return std::ranges::any_of(block->children(), [](const QObject* child) {
    const auto* sending = dynamic_cast<const UploadingSend*>(child);
    return sending && sending->IsRunning();
  });
}

void WallComments::UndoSend(Block* block, const QString& text, const QString& message) {
  // The block takes its attachments with it; only the text returns to the input.
  RemoveBlock(block);
  inputPanel->GiveBack(text);
  uiSystem->ShowMessage(message);
}

Task WallComments::DeleteComment(Weak<Block> block) {
  // Copied before the question is asked, since the block may be gone by the time the user
  // confirms.
  const QString postId = block->BoundPost()->postId;
  if (!co_await Notices::Confirm(GenericPopupType::DELETE_COMMENT, "Delete Comment",
                                 "Are you sure you want to permanently remove this comment from Tirvo?")) {
    co_return;
  }
  const auto busy = uiSystem->Busy();
  const auto reply = co_await Delete(deletePostRequest).With("wallId", wallData->id).With("postId", postId).Send();
  if (!reply) {
    ReportFailure(reply.Error());
    co_return uiSystem->ShowMessage("Cannot delete post for this wall");
  }
  if (block) RemoveBlock(block);
}

void WallComments::RemoveBlock(Block* block) {
  // Cancelling removes the block's highlight, so it has to happen while the block still exists.
  if (block == inputPanel->ActiveReplyBlock()) inputPanel->OnPressedCancelReply();
  // A comment lowers the count by one however many replies go with it.
  if (!block->IsReply()) ChangeCommentsCount(-1);
  Objects::Remove(block->Item());
  UpdateEmptyState();
}

void WallComments::ChangeCommentsCount(int change) {
  // The count changes first, because the label is then rewritten from it and the card is told to
  // refresh.
  counter.Change(change);
  if (showsCount) ShowCommentsCount();
  if (clonedPostItemListener) clonedPostItemListener->OnEvent(this, PostEvents::UPDATE_VALUES, {});
}

void WallComments::UpdateEmptyState() {
  // True for a list without items as well; a comment still being sent counts as an item.
  emptyState->setVisible(std::ranges::none_of(replyRoot->childItems(), Objects::IsActiveSelf));
}

QML_TYPE(WallComments)
#include "moc_wall_comments.cpp"
