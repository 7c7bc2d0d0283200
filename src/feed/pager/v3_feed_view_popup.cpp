/*
 * Pages through the posts that a source delivers and asks that source for newer or further ones as
 * the viewer reaches either end. Each delivery replaces the whole list and is remembered as the
 * latest, which cell setup, fetching and closing all consult. Pages send their events to this
 * popup, which in turn reports to the listener named in the delivery. Leaving either minimizes the
 * popup or closes it, and may then open the wall's location popup.
 */
#include "feed/pager/v3_feed_view_popup.h"

#include "core/events/feed_pager_events.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/feed_screens.h"
#include "core/tracking/events_tracking_system.h"
#include "posts/post_events.h"

constexpr char TRACK_EVENT_NAME_CLICKED_FEED_VIEW[] = "Feed View Clicked";

namespace {
constexpr double JUMP_SPEED = 10;

// Compares by post id, so renewed objects still match. [a, b, c] begins with [a, b]; [x, a, b] and
// [a] do not. An empty start always matches.
bool BeginsWith(const List<Ref<PostData>>& posts, const List<Ref<PostData>>& start) {
  const auto id = [](const Ref<PostData>& post) { return post->postId; };
  return std::ranges::mismatch(start, posts, {}, id, id).in1 == start.end();
}
}  // namespace

V3FeedViewPopup::V3FeedViewPopup() {
  events
      .On<FeedViewEventArgs>(FeedEvents::ON_RECEIVE_FEED_VIEW_DATA,
                             [this](const FeedViewEventArgs& delivery) {
                               // The delivery saved at opening is started before the new one, so
                               // that the older list does not replace the newer.
                               HandleSavedArgs();
                               Run(HandleFeedEventArgs(delivery));
                             })
      .On(FeedEvents::EXIT_FEED_VIEW, [this] { Leave(); })
      .On<ImageSelectionArgs>(PostEvents::IMAGE_SELECTED, [this](const ImageSelectionArgs& selection) {
        // Remembered by cell index so that SetCellData can restore the picture when the page is
        // filled again.
        lastSelectedPicture[selection.cellIndex] = selection.imageIndex;
      });
}

void V3FeedViewPopup::Setup(const Args& args) {
  canvasHeight = Screen::Height();
  backKey->onPressed.Subscribe(this, &V3FeedViewPopup::OnBack);
  skeletonGo->SetOneListener(this);
  skeletonGo->SetActive(true);
  Inject<IEventsTrackingSystem>()->TrackUserEvent(TRACK_EVENT_NAME_CLICKED_FEED_VIEW);
  savedFeedViewEventArgs = args.Opened<FeedViewArgs>().delivery;
  // The source must hear of a close that comes before its first delivery is handled.
  if (savedFeedViewEventArgs) SetOneListener(savedFeedViewEventArgs->eventListener);
}

void V3FeedViewPopup::HandleSavedArgs() {
  // The exchange empties the saved delivery, so further calls do nothing.
  if (auto saved = std::exchange(savedFeedViewEventArgs, std::nullopt)) Run(HandleFeedEventArgs(*saved));
}

// Takes its argument by value because the coroutine outlives the caller's reference while it waits
// for the next frame.
Task V3FeedViewPopup::HandleFeedEventArgs(FeedViewEventArgs args) {
  co_await NextFrame();
  SetOneListener(args.eventListener);
  // Must be set before the posts are shown, since filling the cells reads it.
  latest = args;
  // The posts stay, but the flags for further fetching now come from this answer, and the pages
  // are reloaded to match.
  if (args.noNewResult) {
    if (!postsData.empty()) scrollRect->ReloadData(false);
    co_return;
  }
  ShowPosts(args.postRootData->data, args.direction);
  if (args.focusedPost) FocusPost(*args.focusedPost);
}

void V3FeedViewPopup::ShowPosts(List<Ref<PostData>> posts, WallPostsDirection direction) {
  // Has to be worked out before postsData is replaced. Going from [a, b] to [a, b, c] keeps every
  // index; posts added in front, or another list, move them.
  const bool shifted = direction == WallPostsDirection::Up || !BeginsWith(posts, postsData);
  skeletonGo->SetActive(false);
  postsData = std::move(posts);
  if (!scrollRect->IsInitialized()) return scrollRect->Initialize(this, this);

  const int page = scrollRect->CurrentPage();
  // Read before the reload, while the old cell is still in place. A viewer waiting at index 2 of
  // [a, b] sees the loading page; when c arrives no index shifts, yet that page now holds a post
  // and must be told of its focus.
  const bool wasLoading = !PostPage(page, scrollRect->GetCellAtIndex(page).cell);
  scrollRect->ReloadData(shifted);
  if (!shifted && !wasLoading) return;
  // The page in view has got another post without being turned.
  const int shown = scrollRect->CurrentPage();
  if (auto* cell = PostPage(shown, scrollRect->GetCellAtIndex(shown).cell)) cell->PostWillFocus();
}

void V3FeedViewPopup::FocusPost(const PostData& post) {
  const int found = postsData.FindIndex([&](const auto& other) { return other->postId == post.postId; });
  // A post not in the list leads to the page after the last post, provided there is such a page.
  const int index = found < 0 ? postsData.Count() : found;
  if (index < ItemsCount()) scrollRect->ScrollToCell(index, true, true, JUMP_SPEED);
}

CellPrototype V3FeedViewPopup::GetPrototypeCell(int cellIndex) const {
  // Indexes past the posts belong to the loading page. Others are chosen by two questions: whether
  // the post is an experience, and whether it has attachments.
  if (cellIndex >= postsData.Count()) return feedLoadingPostTemplate;
  const PostData& post = *postsData[cellIndex];
  if (post.experienceTypeId.isEmpty())
    return post.attachments.empty() ? feedItemTextTemplate : feedItemAttachmentTemplate;
  return post.attachments.empty() ? experienceItemTextTemplate : experienceItemAttachmentTemplate;
}

void V3FeedViewPopup::CellCreated(int, ICell* cell, QQuickItem* cellGo) {
  // Every page is as tall as the screen was at Setup.
  RectTransform(cellGo).SetHeight(canvasHeight);
  if (auto* sender = cell->As<ICustomEventSender>()) sender->SetOneListener(this);
}

void V3FeedViewPopup::SetCellData(ICell* cell, int cellIndex) {
  V3FeedBasePost* page = PostPage(cellIndex, cell);
  // The loading page has no post to fill in.
  if (!page) return;
  page->Initialize(postsData[cellIndex], latest.experienceTypeData, CommunityOf(*postsData[cellIndex]));
  if (auto* media = cell->As<V3FeedAttachmentPost>())
    media->SetLastSelectedPicture(lastSelectedPicture.value(cellIndex));
}

Ref<CommunityData> V3FeedViewPopup::CommunityOf(const PostData& post) const {
  const auto& community = latest.communityData;
  // Outside a wall's feed the delivered community holds for all posts.
  if (!community || latest.feedViewWallType != FeedViewWallType::Wall) return community;
  // A wall's feed goes on to its neighbours, whose experiences belong to other communities.
  const QString wallId = post.wall ? post.wall->id : EMPTY_GUID;
  const bool isFirstWall = latest.originalWallData && latest.originalWallData->id == wallId;
  // With a first wall w1 that is also the community's home, a post of w2 gets null, and its panel
  // then loads the community itself.
  return isFirstWall || community->communityHomeId == wallId ? community : nullptr;
}

// Null for a missing cell, for an index past the posts and for a cell that is no post page, so
// callers need one check.
V3FeedBasePost* V3FeedViewPopup::PostPage(int cellIndex, ICell* cell) const {
  return cell && postsData.HasIndex(cellIndex) ? cell->As<V3FeedBasePost>() : nullptr;
}

void V3FeedViewPopup::PageWillFocus(int cellIndex, bool, ICell* cell, QQuickItem*, QPointF) {
  if (auto* page = PostPage(cellIndex, cell)) page->PostWillFocus();
}

void V3FeedViewPopup::PageWillUnFocus(int cellIndex, bool, ICell* cell, QQuickItem*) {
  if (auto* page = PostPage(cellIndex, cell)) page->PostWillUnFocus();
}

void V3FeedViewPopup::PullToRefresh() {
  if (latest.hasMorePostsAtStart && canFetchAtPullToRefresh) return SendEvent(FeedEvents::REQUEST_NEWER);
  uiSystem->ShowMessage("You're up to date, try refreshing again later");
}

void V3FeedViewPopup::LastItemInScrollIsVisible() {
  // A closing popup must not start another fetch.
  if (latest.hasMorePostsAtEnd && canFetchAtScrollEnd && !IsClosing()) SendEvent(FeedEvents::REQUEST_MORE);
}

void V3FeedViewPopup::PushToClose() {
  if (StaysOpen()) return Minimize(1, false);
  // While more posts can follow, pushing past the end does not close the feed.
  if (latest.hasMorePostsAtEnd) return;
  showLocationPopup = true;
  CloseToTop();
}

void V3FeedViewPopup::Leave() { StaysOpen() ? Minimize(1, false) : OnCloseClicked(); }

void V3FeedViewPopup::OnBack() {
  const int index = scrollRect->CurrentPage();
  V3FeedBasePost* page = PostPage(index, scrollRect->GetCellAtIndex(index).cell);
  // A post page decides for itself, as its expanded text may have to collapse first. The loading
  // page has no overlay, so the popup leaves directly.
  page ? page->FrontPanel()->OnBackClick() : Leave();
}

void V3FeedViewPopup::OnCloseClicked() {
  // Set only when the viewer leaves; a plain Close from other code opens no location popup. It is
  // read once the closing animation has finished.
  showLocationPopup = true;
  Close();
}

void V3FeedViewPopup::Close() {
  // Keeps a repeated call from sending EXIT_FEED_VIEW twice.
  if (IsClosing()) return;
  UIPopupBase::Close();
  SendEvent(FeedEvents::EXIT_FEED_VIEW);
}

void V3FeedViewPopup::CloseToTop() {
  if (IsClosing()) return;
  UIPopupBase::CloseToTop();
  SendEvent(FeedEvents::EXIT_FEED_VIEW);
}

void V3FeedViewPopup::PopupCloseAnimationFinished() {
  UIPopupBase::PopupCloseAnimationFinished();
  if (showLocationPopup && latest.feedViewWallType == FeedViewWallType::Wall && latest.originalWallData) {
    uiSystem->Open(LocationArgs{.wall = latest.originalWallData}, true);
  }
}

void V3FeedViewPopup::Minimize(double heightFactor, bool instant) {
  UIPopupBase::Minimize(heightFactor, instant);
  scrollRect->SetActive(false);
  // An instant minimize, as used when the feed is opened in the background, is not announced.
  if (!instant) SendEvent(FeedEvents::ON_MINIMIZE);
}

void V3FeedViewPopup::Maximize() {
  // The source may answer this with a delivery. That is handled a frame later, when the pager is
  // active again.
  SendEvent(FeedEvents::ON_MAXIMIZE);
  UIPopupBase::Maximize();
  scrollRect->SetActive(true);
}

QML_TYPE(V3FeedViewPopup)

#include "moc_v3_feed_view_popup.cpp"
