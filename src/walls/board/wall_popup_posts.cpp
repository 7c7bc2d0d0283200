/*
 * Loads the wall's posts page by page and brings the board to a single post. RequestPostsInfo
 * serves paging, categories and episodes alike, while a jump replaces the list with the posts
 * around its target. ignoreScrollMove keeps scrolling from requesting pages while a request or a
 * jump is at work. A jump runs from StartJump through JumpToPost and ScrollToPost and ends in
 * ScrolledToCell, once the list has arrived.
 */
#include "walls/board/wall_popup.h"

#include "core/map/i_pins_manager.h"
#include "core/profile/i_user_profile.h"
#include "posts/wall_post_item.h"

using enum WallPostsDirection;

namespace {

constexpr char POST_IS_GONE[] = "This post no longer exists.";

}  // namespace

Task WallPopup::RequestPostsInfo(QString continuationToken, WallPostsDirection direction) {
  pageRequest.Abort();
  ignoreScrollMove = true;
  // A new request after None or Failed makes a waiting jump wait again; Created is not undone.
  NoteFirstPosts(FirstPosts::Awaited);
  SetLoading(direction, true);
  auto request = selectedEpisode ? Get(getPostsDataForEpisodeRequest).With("episodeId", selectedEpisode->id)
                                 : Get(getPostsDataRequest);
  // None, the choice of all posts, goes out as 0 whatever its enum value.
  const int category =
      currentSelectedCategory == PostCategoryType::None ? 0 : static_cast<int>(currentSelectedCategory);
  const auto page = co_await request.Version("2.0")
                        .With("wallId", wallData->id)
                        .With("direction", static_cast<int>(direction))
                        .With("continuationToken", continuationToken)
                        .With("category", category)
                        .Track(pageRequest)
                        .As<PostRootData>();
  if (page) postRootData = *page;
  if (IsClosing()) co_return;
  const bool replaced = !page && page.Error().IsAborted();
  // An aborted upward request must take its loading row away itself, because the request that
  // replaces it loads downward. An aborted downward one leaves the panel to its successor.
  if (direction == Up || !replaced) SetLoading(direction, false);
  if (replaced) co_return;
  if (!page) {
    NoteFirstPosts(FirstPosts::Failed);
    ReportFailure(page.Error());
    if (direction == Down && posts.IsEmpty())
      loadingPanel->ShowFailure(CANNOT_GET_POSTS, [this] { Run(RequestPostsInfo("", Down)); });
    co_return uiSystem->ShowMessage(CANNOT_GET_POSTS);
  }
  MarkEnds(direction, *postRootData);
  if (posts.Add(page->data, direction == Up)) ReloadRows();
  NoteFirstPosts(page->data.empty() ? FirstPosts::None : FirstPosts::Created);
  ignoreScrollMove = false;
}

void WallPopup::NoteFirstPosts(FirstPosts outcome) {
  if (firstPosts != FirstPosts::Created) firstPosts = outcome;
}

void WallPopup::PullToRefresh() {
  if (!isLastPageUp) RequestNextPage(Up);
}

void WallPopup::ReachedScrollEnd() {
  if (!isLastPageDown) RequestNextPage(Down);
}

void WallPopup::RequestNextPage(WallPostsDirection direction) {
  if (!ignoreScrollMove && postRootData) Run(RequestPostsInfo(postRootData->continuationToken, direction));
}

void WallPopup::CategoryChanged(PostCategoryType category) {
  currentSelectedCategory = category;
  if (!wallData) return;
  if (!posts.IsEmpty()) DeleteAllPosts();
  Run(RequestPostsInfo("", Down));
}

Task WallPopup::ShowPostsForEpisode(Ref<EpisodeData> episode) {
  const auto busy = uiSystem->Busy();
  // Must be set before the request below, which picks its endpoint by it.
  selectedEpisode = episode;
  DeleteAllPosts();
  co_await RequestPostsInfo("", Down);
}

void WallPopup::AddNewPost(const Ref<PostData>& post) {
  if (!post) return;
  // Set before the insert so that the scroll to the new post requests no page; ScrolledToCell
  // clears it.
  ignoreScrollMove = true;
  posts.Insert(0, post);
  NoteFirstPosts(FirstPosts::Created);
  ReloadRows();
  newPostBlock->ClearText();
  ScrollToPost(post->postId, {.sharingReminder = true});
}

void WallPopup::RemovePost(const QString& postId) {
  posts.Remove(postId);
  Inject<IPinsManager>()->RefreshWallPins(true);
  ReloadRows();
}

void WallPopup::ShowPost(const QString& postID, const QString& continuationToken, bool openComments,
                         const QString& commentId, bool hideAfter) {
  // A board that waits minimized has asked for no posts yet.
  if (!postsWanted) Maximize();
  // The screen stays busy and the list transparent until RevealList, so the user does not see the
  // posts being replaced and scrolled.
  jumpBusy = uiSystem->Busy();
  scrollRectPosts->setOpacity(0);
  StartJump(postID, continuationToken, {.openComments = openComments, .commentId = commentId, .hideAfter = hideAfter});
}

void WallPopup::StartJump(const QString& postId, const QString& continuationToken, const ScrollToData& arrival) {
  showPostRoutine.Stop();
  showPostRoutine = Run(JumpToPost(postId, continuationToken, arrival));
}

// The parameters are copies because the coroutine outlives the references StartJump was given.
Task WallPopup::JumpToPost(QString postId, QString continuationToken, ScrollToData arrival) {
  // Scrolling needs a started list, firstPosts tells whether there is anything to jump to, and the
  // strip must have finished loading to know whether it holds the post.
  co_await Until([this] {
    return scrollRectPosts->IsInitialized() && firstPosts != FirstPosts::Awaited && !wallPopupLiveStreams->IsLoading();
  });
  // A running broadcast is not among the posts: it is watched from the strip, which leads the list.
  if (wallPopupLiveStreams->Show(postId)) {
    scrollRectPosts->ScrollToTopRight();
    co_return RevealList();
  }
  if (firstPosts != FirstPosts::Created) {
    // Failed needs no message here, as the request reported it already.
    if (firstPosts == FirstPosts::None) uiSystem->ShowMessage(POST_IS_GONE);
    co_return RevealList();
  }
  // A page still on its way would otherwise add its posts to the new list.
  pageRequest.Abort();
  ignoreScrollMove = true;
  DeleteAllPosts();
  SetLoading(Down, true);
  const auto page = co_await Get(getPostsAroundPost)
                        .With("wallId", wallData->id)
                        .With("continuationToken", continuationToken)
                        .As<PostRootData>();
  SetLoading(Down, false);
  if (!page) {
    uiSystem->ShowMessage(CANNOT_GET_POSTS);
    co_return RevealList();
  }
  postRootData = *page;
  // These posts can come from the middle of the wall, so both directions may have more.
  isLastPageUp = isLastPageDown = false;
  posts.Add(page->data);
  ReloadRows();
  ScrollToPost(postId, arrival);
}

void WallPopup::ScrollToPost(const QString& postId, const ScrollToData& arrival) {
  const int index = posts.IndexOf(postId);
  if (index < 0) {
    RevealList();
    ignoreScrollMove = false;
    return uiSystem->ShowMessage(POST_IS_GONE);
  }
  scrollToPostId = postId;
  scrollToData = arrival;
  // Leading rows count as cells too: the post at 2 under three of them is cell 5.
  scrollToData->scrollToIndex = index + StartingDataIndex();
  // The post comes to rest below the pinned categories.
  scrollRectPosts->ScrollToCell(scrollToData->scrollToIndex, true, false, 1, -categoriesBar->height());
}

void WallPopup::ScrolledToCell(ICell* cell, int cellIndex) {
  if (!scrollToData || cellIndex != scrollToData->scrollToIndex) return;
  // Emptied before it is used, because ScrollToPost below may fill it anew. If a strip added a row
  // on the way, cell 5 now holds another post and the scroll goes on to 6.
  const ScrollToData arrival = *std::exchange(scrollToData, std::nullopt);
  auto* card = cell->As<BasePostItem>();
  // A strip that arrived on the way has moved the rows.
  if (!card || card->BoundPost()->postId != scrollToPostId) return ScrollToPost(scrollToPostId, arrival);

  arrival.openComments ? card->OnHighlightComment(arrival.commentId) : card->Pulse();
  if (arrival.openComments && arrival.hideAfter) Close();
  if (auto* wallCard = cell->As<WallPostItem>(); wallCard && arrival.sharingReminder) {
    wallCard->ShowSharingReminderIfNeeded();
  }
  RevealList();
  ignoreScrollMove = false;
}

void WallPopup::RevealList() {
  // An ending that skipped this would leave the list transparent and the screen busy.
  scrollRectPosts->setOpacity(1);
  jumpBusy.Release();
}
