/*
 * Fills the strip of a wall's live broadcasts page by page and opens the one that is clicked.
 * Initialize empties the strip and starts Load, which asks for a page, lets TakePage merge it and
 * tells the listener whether there is anything to show. Pulling and scrolling to the end take the
 * same path, one load at a time.
 */
#include "walls/board/wall_popup_live_streams.h"

#include "core/data/geo.h"
#include "core/helpers/popup_paths.h"
#include "core/rest/request.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/ui_system.h"
#include "posts/post_text.h"

using enum WallPostsDirection;

void WallLiveStreamPostItem::Initialize(const Ref<PostData>& data) {
  post = data;
  liveStreamTitle->SetMarkup(post->text);
  userName->SetText(AuthorName(*post));
  const QString picture = post->userInfo ? post->userInfo->profilePicture : QString();
  // The default picture is cleared rather than loaded, which also removes what a reused cell
  // showed before.
  picture.endsWith("/profiles/default.png") ? userPicture->Clear() : userPicture->Load(picture);
}

void WallPopupLiveStreams::Initialize(const Ref<SimpleWallData>& data) {
  wallData = data;
  postsData.Clear();
  scrollRect->ResetData();
  hasMorePostsAtEnd = true;
  // The up token needs no reset: TakePage sets it from the first page while the list is empty.
  downContinuationToken.clear();
  load.Stop();
  load = Run(Load(Down));
}

bool WallPopupLiveStreams::Show(const QString& postId) {
  const int index = postsData.IndexOf(postId);
  if (index >= 0) scrollRect->ScrollToCell(index, false, true);
  return index >= 0;
}

void WallPopupLiveStreams::RequestPosts(WallPostsDirection direction) {
  // `&&` binds tighter than `?:`, so hasMorePostsAtEnd limits only scrolling down; pulling up may
  // ask again after an empty page.
  const bool allowed = direction == Up ? canFetchAtPullToRefresh : canFetchAtScrollEnd && hasMorePostsAtEnd;
  if (!allowed) return TellIfEmpty();
  if (!load.IsRunning()) load = Run(Load(direction));
}

Task WallPopupLiveStreams::Load(WallPostsDirection direction) {
  // With a limit of 2 this makes up to three requests. It goes on only when a downward page had
  // posts but none were new, since the down token has moved on by then.
  for (int retries = 0; retries <= MAX_RETRIES_WITH_NO_RESULTS; ++retries) {
    const auto page = co_await Get(getLiveStreamsRequest)
                          .Version("2.0")
                          .With("wallId", wallData->id)
                          .With("direction", static_cast<int>(direction))
                          .With("continuationToken", direction == Up ? upContinuationToken : downContinuationToken)
                          .As<PostRootData>();
    if (!page) co_return OnRequestFailed(page.Error());
    if (TakePage(**page, direction)) {
      SendEvent(WallEvents::LIVE_STREAMS_HAS_DATA);
      co_return scrollRect->IsInitialized() ? scrollRect->ReloadData(true) : scrollRect->Initialize(this);
    }
    if (page->data.empty() || direction == Up || !canFetchAtScrollEnd) break;
  }
  TellIfEmpty();
}

bool WallPopupLiveStreams::TakePage(const PostRootData& page, WallPostsDirection direction) {
  // The first page with posts sets both ends. If it brings token A, up and down are both A; a
  // later downward page with B changes only down.
  if (postsData.IsEmpty()) upContinuationToken = page.continuationToken;
  if (!page.data.empty()) (direction == Up ? upContinuationToken : downContinuationToken) = page.continuationToken;
  if (direction == Down && page.data.empty()) hasMorePostsAtEnd = false;

  const int start = direction == Up ? 0 : postsData.Count();
  int added = 0;
  // A post that Insert does not take leaves the next position unchanged. From start 0 with the
  // second of three refused, the others land at 0 and 1.
  for (const auto& post : page.data) added += postsData.Insert(start + added, post);
  return added > 0;
}

void WallPopupLiveStreams::OnRequestFailed(const RequestFailure& failure) {
  // A 404 empties a filled strip, so that TellIfEmpty below reports it as empty; other failures
  // keep the broadcasts already shown.
  if (failure.StatusCode == 404 && !postsData.IsEmpty()) {
    downContinuationToken.clear();
    postsData.Clear();
    scrollRect->ResetData();
  }
  TellIfEmpty();
  ReportFailure(failure);
}

void WallPopupLiveStreams::TellIfEmpty() {
  if (postsData.IsEmpty()) SendEvent(WallEvents::LIVE_STREAMS_HAS_NO_DATA);
}

void WallPopupLiveStreams::SetCellData(ICell* cell, int cellIndex) {
  if (auto* item = cell->As<WallLiveStreamPostItem>()) item->Initialize(postsData[cellIndex]);
}

void WallPopupLiveStreams::CellCreated(int, ICell* cell, QQuickItem*) {
  if (auto* item = cell->As<WallLiveStreamPostItem>()) item->SetOneListener(this);
}

EventTable WallPopupLiveStreams::Events() {
  EventTable events;
  events.On<WallLiveStreamPostItem::WallLiveStreamPostArgs>(
      WallEvents::WALL_LIVE_STREAM_POST_CLICKED, [this](const auto& clicked) {
        // The broadcast's own location comes first, then the wall's, then the default position.
        const auto point = clicked.postData->location ? clicked.postData->location : wallData->indicatorPosition;
        const auto position =
            point ? point->ToLatLongAltitude() : LatLongAltitude(Constants::GPS_COORDINATES_DEFAULT_POSITION);
        Inject<IUISystem>()->Open(BroadcastArgs{.wall = wallData, .position = position, .livePost = clicked.postData},
                                  true);
      });
  return events;
}

QML_TYPE(WallLiveStreamPostItem)
QML_TYPE(WallPopupLiveStreams)
#include "moc_wall_popup_live_streams.cpp"
