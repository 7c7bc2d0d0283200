#include "feed/highlights/highlight_post_controller.h"

#include "engine/engine.h"
#include "feed/feed_events.h"
#include "feed/highlights/base_highlight_popup.h"
#include "feed/highlights/highlight_post_item.h"
#include "feed/highlights/user_highlights_cloud.h"
#include "posts/post_events.h"

namespace {
using enum HighlightViewState;
constexpr double PAGING_SPEED = 3;
constexpr double FLIGHT_SECONDS = 0.8;
}  // namespace

BaseHighlightPostController::BaseHighlightPostController() {
  events.On(HighlightEvents::COLLAPSE, [this] { SetState(Collapsed); })
      .On(HighlightEvents::EXPAND, [this] { SetState(Expanded); })
      .On(HighlightEvents::BACK, [this] { OnPressItemBack(); })
      .On(HighlightEvents::EXIT, [this] { highlightPopup->GoBackToHome(); })
      .On<PostIdArgs>(PostEvents::DELETE_POST, [this](const PostIdArgs& deleted) { RemovePost(deleted); });
}

void BaseHighlightPostController::SetStrip(BaseHighlightPopup* popup) {
  highlightPopup = popup;
  SetOneListener(popup);
}

void BaseHighlightPostController::SetHighlights(HighlightPosts data, bool initialize) {
  highlightsData = std::move(data);
  if (initialize) After(0, [this] { InitializeHighlightsGOs(); });
}

void BaseHighlightPostController::InitializeHighlightsGOs() {
  ShowLoading(false, false, false);
  if (!highlightsScrollRect->IsInitialized())
    highlightsScrollRect->Initialize(this);
  else
    highlightsScrollRect->ReloadData(true);
  // A held state waits for its page to be reached.
  if (scrollingToCellIndex < 0) OnPageChanged(highlightIndex);
}

void BaseHighlightPostController::ShowLoading(bool show, bool asFirst, bool triggerReloadData) {
  if (show == std::exchange(isShowingLoading, show)) return;
  showingDummyPost = show && !highlightPopup->IsOnEndOfPosts();
  showingDummyPostAsFirst = asFirst;
  if (triggerReloadData) {
    highlightIndex = std::clamp(highlightIndex, 0, std::max(ItemsCount() - 1, 0));
    highlightsScrollRect->ReloadData(true);
  }
  using enum ScrollView::MovementType;
  highlightsScrollRect->SetMovementType(showingDummyPost ? Clamped : Elastic);
}

void BaseHighlightPostController::SetTitle(const QString& newTitle) {
  title = newTitle;
  dummyTitle->SetText(title);
}

CellPrototype BaseHighlightPostController::GetPrototypeCell(int cellIndex) const {
  const bool isLoadingPage = showingDummyPost && !highlightsData->HasIndex(PostIndexOf(cellIndex));
  return isLoadingPage ? CellPrototype(postDummy) : highlightPostItemTemplate;
}

void BaseHighlightPostController::CellCreated(int, ICell* cell, QQuickItem*) {
  if (auto* card = cell->As<HighlightPostItem>()) card->SetOneListener(this);
}

void BaseHighlightPostController::SetCellData(ICell* cell, int cellIndex) {
  auto* card = cell->As<HighlightPostItem>();
  if (!card || !highlightsData->HasIndex(PostIndexOf(cellIndex))) return;
  const auto post = (*highlightsData)[PostIndexOf(cellIndex)];
  card->Setup(post->wall, post, WallPostItemViewType::Highlight);
  card->SetTitle(title);
  card->SetAsHighlightItem(isHighlight);
  if (cellIndex == highlightIndex && viewState != Collapsed) card->SetState(viewState);
}

bool BaseHighlightPostController::TakeIndex(int index) {
  if (index >= ItemsCount()) return false;
  if (index < 0) return true;
  if (index != highlightIndex && viewState != Collapsed) SetState(Collapsed);
  highlightIndex = index;
  return true;
}

void BaseHighlightPostController::ShowHighlight(int index) {
  TakeIndex(index);
  Run(ScrollToHighlight());
}

Task BaseHighlightPostController::ScrollToHighlight() {
  co_await NextFrame();
  co_await NextFrame();
  highlightsScrollRect->ScrollToCell(highlightIndex, true, false, PAGING_SPEED);
}

void BaseHighlightPostController::ScrolledToCell(ICell*, int cellIndex) {
  if (cellIndex == scrollingToCellIndex) {
    scrollingToCellIndex = -1;
    SetState(scrollingToState);
  }
  OnPageChanged(cellIndex);
}

void BaseHighlightPostController::OnPageChanged(int index) {
  highlightIndex = std::clamp(index, 0, std::max(ItemsCount() - 1, 0));
  highlightPopup->HighlightPageChanged(PostIndexOf(highlightIndex));
  GoToHighlightLocation();
}

void BaseHighlightPostController::GoToHighlightLocation() {
  const int index = PostIndexOf(highlightIndex);
  if (const auto place = highlightsData->HasIndex(index) ? WallPositionOf(*(*highlightsData)[index]) : std::nullopt) {
    wrldMapController->SmoothMoveTo(*place, {.transitionSpeed = FLIGHT_SECONDS, .showLoading = false});
  }
}

void BaseHighlightPostController::SetState(HighlightViewState state) {
  if (!highlightsScrollRect->IsInitialized()) {
    scrollingToCellIndex = highlightIndex;
    scrollingToState = state;
    return;
  }
  highlightsScrollRect->SetScrollable(state == Collapsed);
  viewState = state;
  emit viewStateChanged();
  Refocus();
  if (state == Collapsed) GoToHighlightLocation();
  if (auto* card = highlightsScrollRect->GetCellAtIndex(highlightIndex).As<HighlightPostItem>()) card->SetState(state);
}

void BaseHighlightPostController::PanelDragged(DragDirection direction) {
  const int step = (direction == DragDirection::Up) - (direction == DragDirection::Down);
  const auto state = static_cast<HighlightViewState>(std::clamp(StateNumber() + step, -1, 1));
  if (state != viewState) SetState(state);
}

void BaseHighlightPostController::FocusMap(bool focus) {
  mapBackButton->setVisible(!focus);
  DisableMapInput(!focus);
  pinsManager->DontRefresh = !focus;
  pinsManager->ShowPins(focus);
  if (focus) pinsManager->RefreshWallPins(true);
  if (isReady) pinGO->setVisible(viewState == Collapsed);
}

void BaseHighlightPostController::ReleaseMap() {
  FocusMap(true);
  pinGO->setVisible(false);
}

void BaseHighlightPostController::OnDestroyed() {
  if (!Engine::Current().IsQuitting()) ReleaseMap();
}

void BaseHighlightPostController::OnScrollFarLeft() { highlightPopup->OnScrollFarLeft(); }

void BaseHighlightPostController::OnScrollFarRight() {
  if (highlightPopup->OnScrollFarRight()) ShowLoading(true, false, true);
}

void BaseHighlightPostController::OnPressItemBack() { highlightPopup->Close(); }

void BaseHighlightPostController::RemovePost(const PostIdArgs& deleted) {
  if (!highlightsData->RemoveIf([&](const auto& post) { return post->postId == deleted.postId; })) return;
  if (viewState == Expanded) SetState(Collapsed);
  highlightsScrollRect->ReloadData(true);
  SendEvent(PostEvents::DELETE_POST, deleted);
  OnPageChanged(highlightIndex);
}

void HighlightHomePostController::SetHighlights(HighlightPosts data, bool) {
  BaseHighlightPostController::SetHighlights(std::move(data), isVisible);
  scrollRectNeedsReload = scrollRectNeedsReload || !isVisible;
}

void HighlightHomePostController::ShowHighlight(int index) {
  TakeIndex(index);
  const bool wasVisible = std::exchange(isVisible, true);
  SetActive(true);
  Refocus();
  Restart(revealing, Reveal(wasVisible));
}

Task HighlightHomePostController::Reveal(bool wasVisible) {
  co_await NextFrame();
  if (std::exchange(scrollRectNeedsReload, false)) InitializeHighlightsGOs();
  co_await NextFrame();
  highlightsScrollRect->ScrollToCell(highlightIndex, true, !wasVisible);
}

void HighlightHomePostController::OnPageChanged(int index) {
  if (isVisible) BaseHighlightPostController::OnPageChanged(index);
}

void HighlightHomePostController::SetState(HighlightViewState state) {
  state == Minimized ? OnPressItemBack() : BaseHighlightPostController::SetState(state);
}

void HighlightHomePostController::OnPressItemBack() {
  Close();
  highlightPopup->HighlightsClosed();
}

void HighlightHomePostController::Close() {
  if (!std::exchange(isVisible, false)) return;
  if (ViewState() != Collapsed) SetState(Collapsed);
  ReleaseMap();
  SetActive(false);
}

QML_TYPE(BaseHighlightPostController)
QML_TYPE(HighlightHomePostController)

#include "moc_highlight_post_controller.cpp"
