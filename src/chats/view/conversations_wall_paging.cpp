/*
 * Loads the posts of a conversation wall page by page and keeps polling for newer ones. The pull,
 * the end of the scroll and the timed poll go through RequestPostsInfo, while JumpTo builds its
 * own request; both ways end in ReceivePage, which stores the page and normally sets the next
 * poll. While ignoreScrollMove is set, scrolling requests nothing, and missedScrollEnd keeps a
 * scroll end that came in that time. Each direction has its own continuation token.
 */
#include "chats/view/conversations_wall.h"

namespace {
constexpr double PAGING_PAUSE = 0.5;
// Counted in seconds from the end of a request, not from its start: if a reply takes 3 seconds,
// polls start 13 seconds apart.
constexpr double REFRESH_INTERVAL = 10;
constexpr double JUMP_CLEARANCE = 20;
constexpr int NOT_FOUND = 404;

using enum WallPostsDirection;
}  // namespace

void ConversationsWall::PullToRefresh() {
  // With an empty history a pull works only as a retry of a failed first page.
  const bool firstPageFailed = !postsCreated && failing;
  if ((!History().IsEmpty() || firstPageFailed) && !ignoreScrollMove) FetchNewer(true);
}

// Before a page was stored there is nothing to go up from, so this asks for the first page
// instead. That is also how the poll retries a first page that failed.
void ConversationsWall::FetchNewer(bool showLoadingIndicator) {
  Run(postsCreated ? RequestPostsInfo(Up, upContinuationToken, showLoadingIndicator)
                   : RequestPostsInfo(Down, "", showLoadingIndicator));
}

void ConversationsWall::ReachedScrollEnd() {
  if (History().ReachedChatStart() || History().IsEmpty()) return;
  // The list tells this only once, so it is kept for the end of a pause.
  missedScrollEnd = ignoreScrollMove;
  if (!ignoreScrollMove) Run(RequestPostsInfo(Down, downContinuationToken, true));
}

Task ConversationsWall::RequestPostsInfo(WallPostsDirection direction, QString continuationToken,
                                         bool showLoadingIndicator) {
  co_await ReceivePage(Get(getPostsDataRequest)
                           .Version("2.0")
                           .With("wallId", conversationData->id)
                           .With("direction", direction)
                           .With("continuationToken", continuationToken),
                       direction, showLoadingIndicator);
}

// Returns true only if the page was stored, which JumpTo needs to know before it looks for its
// post.
Async<bool> ConversationsWall::ReceivePage(RequestBuilder request, WallPostsDirection direction,
                                           bool showLoadingIndicator) {
  ignoreScrollMove = true;
  if (showLoadingIndicator) ShowLoading(direction, true);
  const auto page = co_await request.As<PostRootData>();
  // A chat that is merely hidden goes on.
  if (meClosingNow && IsClosing()) co_return false;
  if (showLoadingIndicator) ShowLoading(direction, false);

  // Stores the new state and hands back the old one, which tells the first failure of a run from
  // the later ones.
  const bool wasFailing = std::exchange(failing, !page);
  if (page) {
    CreatePosts(**page, direction);
    RefreshLater();
  } else {
    missedScrollEnd = false;
    ReportFailure(page.Error());
    const bool isGone = page.Error().StatusCode == NOT_FOUND;
    // A jump that still waits for the first page is running too, but then postsCreated is false,
    // so that failure counts as an ordinary one and is polled again.
    const bool isJump = postsCreated && showPostRoutine.IsRunning();
    // A silent refresh tells only the first of a run of failures, and a passing fault must not end it.
    const bool isTold = showLoadingIndicator || !wasFailing;
    // If three silent polls fail in a row, only the first is told. A success in between clears the
    // flag, so the next failure is told again.
    if ((!isGone && isTold) || isJump) uiSystem->ShowMessage("Cannot get posts for this wall");
    if (isGone) ShowLeftChatNoticePopup();
    // After a 404 no new poll is set, which ends the polling of a chat that is gone.
    if (!isGone && !isJump) RefreshLater();
  }
  ResumePagingAfter(PAGING_PAUSE);
  co_return static_cast<bool>(page);
}

void ConversationsWall::RefreshLater() {
  // Stopping the old timer first keeps one poll pending, even when pages arrive shortly after each
  // other.
  refreshChat.Stop();
  refreshChat = After(REFRESH_INTERVAL, [this] { FetchNewer(false); });
}

void ConversationsWall::CreatePosts(const PostRootData& page, WallPostsDirection direction) {
  ChatHistory& history = messages->history;
  // An empty page keeps the old token, so the next request asks from the same place.
  if (!page.data.empty()) (direction == Up ? upContinuationToken : downContinuationToken) = page.continuationToken;
  // The first page comes with Down, yet its token must also start the polls that go Up. This has
  // to run before the merge, while the history is still empty.
  if (history.IsEmpty()) upContinuationToken = page.continuationToken;

  if (direction == Up) {
    // A poll that brings nothing leaves every cell alone.
    messages->ChangeInPlace([&] {
      const int added = history.Merge(page.data, Up);
      // The invite check stands first because || would skip it whenever posts were added.
      return CheckShowInviteFriendsBubble() || added > 0;
    });
  } else {
    history.EndUnlessFull(history.Merge(page.data, Down), page.data, *conversationData, wallData->indicatorPosition);
    messages->Reload(CheckShowInviteFriendsBubble());
  }
  // An empty page sets this too, which releases a waiting JumpTo.
  postsCreated = true;
}

// True means that the invite item changed and the list needs a refresh. The item shows for a
// creator with 1 user in the chat and goes when there are 2.
bool ConversationsWall::CheckShowInviteFriendsBubble() {
  const bool isAlone = conversationData->users.Count() <= 1 && ChatMembers::IsMe(conversationData->creatorId);
  return messages->history.SetInviteItem(isAlone, conversationData->creationTime);
}

void ConversationsWall::ShowLoading(WallPostsDirection direction, bool visible) {
  direction == Up ? SetLoadingNewerPostsIndicatorVisibility(visible, true)
                  : SetLoadingOlderPostsIndicatorVisibility(visible, true);
}

void ConversationsWall::SetLoadingOlderPostsIndicatorVisibility(bool visible, bool refreshRSR) {
  messages->history.SetLoading(Down, visible);
  if (refreshRSR) messages->Reload(false);
}

void ConversationsWall::SetLoadingNewerPostsIndicatorVisibility(bool visible, bool refreshRSR) {
  messages->ChangeInPlace([&] {
    messages->history.SetLoading(Up, visible);
    return refreshRSR;
  });
}

void ConversationsWall::ResumePagingAfter(double seconds) {
  After(seconds, [this] {
    // Must be cleared before ReachedScrollEnd is called, which would otherwise only note the miss
    // again.
    ignoreScrollMove = false;
    const RecyclableScrollRect* list = messages->View();
    // The user may have scrolled away meanwhile, so the position is checked again with 1 unit of
    // tolerance: with a maximum of 800, 799.2 counts as the end and 798 does not.
    if (std::exchange(missedScrollEnd, false) && list->ScrollPosition() + 1 >= list->MaxScrollPosition())
      ReachedScrollEnd();
  });
}

int ConversationsWall::DeletePostsFrom(WallPostsDirection direction) {
  const int removed = messages->history.DeletePostsFrom(direction);
  messages->Reload(true);
  return removed;
}

void ConversationsWall::ShowPost(const QString& postId, const QString& continuationToken, bool, const QString&, bool) {
  // A newer jump replaces one still under way, so that two do not move the same list.
  showPostRoutine.Stop();
  showPostRoutine = Run(JumpTo(postId, continuationToken));
}

Task ConversationsWall::JumpTo(QString postId, QString continuationToken) {
  RecyclableScrollRect* list = messages->View();
  list->setOpacity(0);
  // Shows the list again on each way out, also when the page fails. The weak pointer covers a list
  // that is destroyed before the coroutine ends.
  const ScopeGuard reveal([list = Weak(list)] {
    if (list) list->setOpacity(1);
  });
  co_await Until([this] { return postsCreated; });
  // A poll from the old position would leave a gap after the page that is fetched here.
  refreshChat.Stop();
  // The emptied history also makes CreatePosts take both tokens from the page fetched here.
  messages->history.DeleteAllPosts();
  list->ResetData();

  const auto busy = uiSystem->Busy();
  auto request =
      Get(getPostsAroundPost).With("wallId", conversationData->id).With("continuationToken", continuationToken);
  if (!co_await ReceivePage(request, Down, true)) co_return;
  if (const int item = History().ItemOf(postId); item >= 0) {
    const RectTransform input(inputBlock);
    // Keeps the post clear of the input block: a height of 60 and an offset of 10 give 60 + 10 +
    // 20 = 90.
    messages->ScrollTo(item, input.Height() + input.AnchoredPosition().y() + JUMP_CLEARANCE);
    co_await Until([list] { return !list->IsAnimating(); });
  } else {
    uiSystem->ShowMessage("This post no longer exists.");
  }
  ignoreScrollMove = false;
}
