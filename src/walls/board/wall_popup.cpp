/*
 * Brings up a wall's board and keeps the rows above its posts in step with what has loaded. Setup
 * takes a ready wall, an id or a point; StartList starts the list a frame later and fetches the
 * wall if none was handed in. Both ways meet in OnReceiveWallData, which fills the header and,
 * when posts are wanted, starts the strips and the first page. Child blocks report back through
 * the event table built in the constructor. In search mode the board waits minimized and swaps its
 * drag listeners as it grows and shrinks.
 */
#include "walls/board/wall_popup.h"

#include "core/helpers/constants.h"
#include "core/map/i_pins_manager.h"
#include "core/map/map_navigation.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/popup_drag_panel_controller.h"
#include "core/screens/records/walls_screens.h"

namespace {

constexpr double NEW_POST_JUMP_DELAY = 0.5;

}  // namespace

void WallPopup::Setup(const Args& args) {
  for (auto* part : List<ICustomEventSender*>{integrationsTabController, wallPopupLiveStreams, categoriesBarController,
                                              newPostBlock}) {
    part->SetOneListener(this);
  }
  // A drag takes the list away from a scroll to a post, whose arrival then never comes.
  scrollRectPosts->onBeginDrag.Subscribe(this, [this] {
    if (std::exchange(scrollToData, std::nullopt)) ignoreScrollMove = false;
  });
  const auto opened = args.Opened<WallPanelArgs>();
  if (!opened.wall && opened.wallId.isEmpty() && !opened.point) return;
  // A default location never reaches a wall request: the point is sent only when the id is empty,
  // and then the check above has made sure that one was given.
  location = opened.point.value_or(LatLongAltitude());
  wallId = opened.wallId;
  if (opened.wall) OnReceiveWallData(opened.wall, true);
  Run(StartList());

  if (!opened.newPostId.isEmpty()) {
    After(NEW_POST_JUMP_DELAY, [=, this] { StartJump(opened.newPostId, "", {.sharingReminder = true}); });
  } else if (opened.searched) {
    Run(SetupAsSearchedWall());
  }
}

Task WallPopup::StartList() {
  co_await NextFrame();
  scrollRectPosts->Initialize(this);
  if (!wallData) co_await RequestWallInfo();
}

Task WallPopup::RequestWallInfo() {
  auto request = wallId.isEmpty() ? Get(getWallDataRequest).With("point", location)
                                  : Get(getWallDataRequestFromWallId).With("wallId", wallId);
  const auto wall = co_await request.As<WallData>();
  // postsWanted is read after the wait, so a search board maximized meanwhile gets its posts with
  // the wall.
  if (wall) co_return OnReceiveWallData(*wall, postsWanted);
  // This ends the wait of a pending JumpToPost, which then reveals the list instead of hanging.
  NoteFirstPosts(FirstPosts::Failed);
  SetLoading(WallPostsDirection::Down, false);
  ReportFailure(wall.Error());
  header->ShowFailure();
  loadingPanel->ShowFailure(WallHeader::NO_WALL);
  uiSystem->ShowMessage(WallHeader::NO_WALL);
}

void WallPopup::OnReceiveWallData(Ref<WallData> data, bool requestPosts) {
  // True only for the first wall received. The same wall comes again when a search board is
  // maximized, and setting up the categories then would lose the chosen one.
  const bool isFirst = !std::exchange(wallData, data);
  header->Show(data, this);
  newPostBlock->SetWall(data, location);
  if (isFirst) {
    currentSelectedCategory = categoriesBarController->Initialize(data->categories);
    ReloadRows();
  }
  if (!requestPosts) return;
  integrationsTabController->Initialize(data);
  wallPopupLiveStreams->Initialize(data);
  Run(RequestPostsInfo("", WallPostsDirection::Down));
}

void WallPopup::OnShowingOver() {
  if (wallData) header->Show(wallData, this);
}

bool WallPopup::IsUserRestricted() const {
  return wallData->isRestricted && !wallData->allowedUsers.Contains(Inject<IUserProfile>()->UserId());
}

// Builds the rows in screen order. LateUpdate expects the categories directly before the first
// post, so they must stay last. With only live streams, a loaded wall and an unrestricted user,
// the rows are strip, new post block, categories.
List<QQuickItem*> WallPopup::LeadingRows() const {
  List<QQuickItem*> rows;
  if (hasLiveStreams) rows.push_back(liveStreamsBlock);
  if (hasIntegrations) rows.push_back(integrationsBlock);
  if (wallData && !IsUserRestricted()) rows.push_back(newPostBlock->Item());
  if (isLoadingPostsAtTop) rows.push_back(headerLoadingPanel);
  if (wallData) rows.push_back(categoriesBarContainer);
  return rows;
}

QQmlComponent* WallPopup::TemplateFor(const PostData& post) const {
  return post.postType == PostType::Post ? postItemTemplate : integrationPostItemTemplate;
}

void WallPopup::BindCard(BasePostItem& card, const Ref<PostData>& post) {
  card.Setup(wallData, post,
             post->postType == PostType::Post ? WallPostItemViewType::Inside : WallPostItemViewType::Normal);
}

void WallPopup::LateUpdate() {
  if (!wallData || !scrollRectPosts->IsInitialized()) return;
  // The bar stays in its row only while the list has a cell for that row and its top is not above
  // the list's: y = 0 keeps it there, y = -1 moves it to the fixed holder.
  const bool rowInView = scrollRectPosts->GetCellAtIndex(StartingDataIndex() - 1) &&
                         categoriesBarContainer->mapToItem(scrollRectPosts, {}).y() >= 0;
  QQuickItem* holder = rowInView ? categoriesBarContainer : categoriesBarFixedHolder;
  if (categoriesBar->parentItem() != holder) categoriesBar->setParentItem(holder);
}

WallPopup::WallPopup() {
  using namespace WallEvents;
  events
      .On<TapToEpisodeEventArgs>(TAP_TO_EPISODE,
                                 [this](const auto& tapped) { Run(ShowPostsForEpisode(tapped.EpisodeData)); })
      .On<WallNewPostArgs>(PostEvents::CREATE_NEW_POST, [this](const auto& created) { AddNewPost(created.PostData); })
      .On<PostIdArgs>(PostEvents::DELETE_POST, [this](const PostIdArgs& deleted) { RemovePost(deleted.postId); })
      .On<ExploreWallCategoryChangedEventArgs>(
          EXPLORE_WALL_CATEGORY_CHANGED,
          [this](const auto& chosen) { CategoryChanged(chosen.postCategoryData->category); })
      .On(LIVE_STREAMS_HAS_DATA, [this] { ShowLeadingRow(hasLiveStreams, true); })
      .On(LIVE_STREAMS_HAS_NO_DATA, [this] { ShowLeadingRow(hasLiveStreams, false); })
      .On<IntegrationsTabController::IntegrationsDataArgs>(GOT_INTEGRATIONS_DATA, [this](const auto& strip) {
        ShowLeadingRow(hasIntegrations, strip.integrationItemsCount > 0);
      });
}

// `shown` is the member flag itself, updated here. Rows are reloaded only on a change: false to
// true reloads, a second true does nothing.
void WallPopup::ShowLeadingRow(bool& shown, bool show) {
  if (show != std::exchange(shown, show)) ReloadRows();
}

Task WallPopup::SetupAsSearchedWall() {
  wallMode = WallMode::Search;
  postsWanted = false;
  co_await NextFrame();
  co_await NextFrame();
  // ShowPost may have maximized the board during these two frames; minimizing now would hide what
  // it is about to show.
  if (postsWanted) co_return;
  popupDragPanel->Setup(this, backRect, true);
  SetSearchMinimized();
}

void WallPopup::SetSearchMinimized() {
  wallMode = WallMode::Search;
  searchBlockElement->setVisible(true);
  // The listeners of the maximized state must go first: there a drag down minimizes, here it
  // closes.
  RemoveDragListeners();
  AddDragListener([this] { Maximize(); }, [this] { CloseAs(WallMode::Normal); });
  Minimize(SEARCH_MINIMIZE_SIZE, true);
}

void WallPopup::OnBeginMaximize() {
  if (wallMode != WallMode::Search) return;
  searchBlockElement->setVisible(false);
  postsWanted = true;
  // If the wall is still on its way, the flag alone is enough: RequestWallInfo asks for the posts
  // on arrival.
  if (wallData) OnReceiveWallData(wallData, true);
}

void WallPopup::OnEndMaximize() {
  if (wallMode != WallMode::Search) return;
  RemoveDragListeners();
  AddDragListener([this] { Maximize(); }, [this] { SetSearchMinimized(); });
}

void WallPopup::OnBeginMinimize() {
  const Inject<IPinsManager> pinsManager;
  pinsManager->DontRefresh = false;
  pinsManager->RefreshWallPins(true);
}

void WallPopup::AddDragListener(Callback dragUpCallback, Callback dragDownCallback) {
  popupDragPanel->AddDragListener(std::move(dragUpCallback), std::move(dragDownCallback));
}

void WallPopup::RemoveDragListeners() { popupDragPanel->RemoveDragListeners(); }

void WallPopup::OnPressPostHere() {
  uiSystem->Open(CreatePostAtPositionArgs{}, true);
  wallMode = WallMode::Normal;
  uiSystem->CloseAllOpenedPopups(Constants::POPUP_NAME_WALLPANEL_V2, false);
}

void WallPopup::CloseAs(WallMode mode) {
  wallMode = mode;
  Close();
}

void WallPopup::Close() {
  // A stopped jump cannot resume on a closing board, and its busy guard is released here because
  // RevealList may not run any more.
  showPostRoutine.Stop();
  jumpBusy.Release();
  PostListPopup::Close();
}

void WallPopup::OnDestroyed() { MapNavigation::ReopenHomeIfUncovered({Constants::POPUP_NAME_HIGHLIGHT_EXPLORE}); }

QML_TYPE(WallPopup)
#include "moc_wall_popup.cpp"
