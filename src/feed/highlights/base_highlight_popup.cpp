#include "feed/highlights/base_highlight_popup.h"

#include "core/helpers/popup_paths.h"
#include "core/rest/request.h"
#include "core/storage/user_settings.h"
#include "engine/text/format.h"
#include "map/map_events.h"
#include "posts/post_events.h"

namespace {
// Both outlive the popup that starts them.
Task ResumeLastPopup() {
  co_await Seconds(UIPopupBase::OPEN_SECONDS);
  Inject<IUISystem>()->ResumeCurrentPopup();
}

Task ReturnHome() {
  co_await Seconds(UIPopupBase::CLOSE_SECONDS);
  const Inject<IUISystem> uiSystem;
  uiSystem->CloseAllOpenedPopups(true);
  uiSystem->ShowPopup(Constants::POPUP_NAME_HOMEPANEL);
}
}  // namespace

BaseHighlightPopup::BaseHighlightPopup() {
  events.On<PostIdArgs>(PostEvents::DELETE_POST, [this](const PostIdArgs& deleted) {
    highlightsData->RemoveIf([&](const auto& post) { return post->postId == deleted.postId; });
    strip->RemoveItem(deleted.postId);
    strip->SetupHighlightItems(*highlightsData);
    SendEvent(PostEvents::DELETE_POST, deleted);
    if (highlightsData->empty()) Close();
  });
}

void BaseHighlightPopup::Setup(const Args&) {
  postController->SetStrip(this);
  strip->onItemToggle.Subscribe(this, &BaseHighlightPopup::OnHighlightItemToggle);
  strip->onFarLeft.Subscribe(this, &BaseHighlightPopup::OnScrollFarLeft);
  strip->onFarRight.Subscribe(this, [this] { OnScrollFarRight(); });
}

void BaseHighlightPopup::ShowAnimation(Callback onFinish, Callback onUpdate) {
  UIPopupBase::ShowAnimation(std::move(onFinish), std::move(onUpdate));
  postController->Refocus();
}

void BaseHighlightPopup::OnShowingOver() {
  postController->SetasReady(true);
  postController->Refocus();
}

bool BaseHighlightPopup::OnScrollFarRight() {
  RequestPostRootData();
  return pageRequest.IsRunning();
}

void BaseHighlightPopup::RequestPostRootData() {
  if (!isOnEndOfPosts && !pageRequest.IsRunning()) pageRequest = Run(LoadPage());
}

void BaseHighlightPopup::ForgetPosts() {
  pageRequest.Stop();
  highlightsData = std::make_shared<HighlightPosts::element_type>();
  highlightToken = "";
  isOnEndOfPosts = false;
  minPostCount = 0;
}

Task BaseHighlightPopup::LoadPage() {
  strip->SetScrollMoveTypeMode(ScrollView::MovementType::Clamped);
  strip->ShowLoading(true);
  auto request = Get(getPostRootDataRequest).With("continuationToken", highlightToken);
  if (!IsBlank(userId)) request.With("userId", userId);
  const auto page = co_await request.As<PostRootData>();
  strip->SetScrollMoveTypeMode(ScrollView::MovementType::Elastic);
  if (page) co_return HandlePostRootData(**page);
  HideLoading();
  uiSystem->ShowMessage("Cannot get posts for this user");
  ReportFailure(page.Error());
}

void BaseHighlightPopup::HandlePostRootData(const PostRootData& page) {
  strip->ShowExpandButton(!page.data.empty());
  isOnEndOfPosts = page.data.empty();
  if (!isOnEndOfPosts) return SetTemplatesForData(page);
  HideLoading();
  if (highlightsData->Count() <= minPostCount) return;
  ForceFocusHighlight(highlightsData->Count() - 1);
  uiSystem->ShowMessage(END_OF_POSTS);
}

void BaseHighlightPopup::HideLoading() {
  strip->ShowLoading(false);
  postController->ShowLoading(false, false, true);
}

void BaseHighlightPopup::SetTemplatesForData(const PostRootData& page) {
  for (const auto& post : page.data) {
    if (post && !PostAlreadyExistsOrDeleted(*post)) highlightsData->push_back(post);
  }
  isOnEndOfPosts = page.data.empty();
  highlightToken = page.continuationToken;
  OnRetrievePostData();
  strip->ShowLoading(false);
}

bool BaseHighlightPopup::PostAlreadyExistsOrDeleted(const PostData& post) const {
  return post.deleted || highlightsData->Any([&](const auto& other) { return other->postId == post.postId; });
}

void BaseHighlightPopup::OnRetrievePostData() {
  postController->SetHighlights(highlightsData, true);
  strip->SetupHighlightItems(*highlightsData);
}

void BaseHighlightPopup::OnHighlightItemToggle(bool isOn, int highlightIndex) {
  if (!isOn) return;
  SendEvent(HomeEvents::SHOW_HIGHLIGHTS);
  BaseHighlightPopup::ForceFocusHighlight(highlightIndex);
}

void BaseHighlightPopup::ForceFocusHighlight(int index) {
  postController->ShowHighlight(index);
  CheckIfCanShowTutorial();
}

void BaseHighlightPopup::CheckIfCanShowTutorial() {
  auto settings = LocalStorage::Read<UserSettings>();
  if (std::exchange(settings.HideHighlightHints, true)) return;
  uiSystem->ShowPopup(Constants::POPUP_NAME_HIGHLIGHTS_TUTORIAL, true);
  LocalStorage::Save(settings);
}

void BaseHighlightPopup::HighlightsClosed() {
  strip->Toggles()->SetAllTogglesOff();
  SendEvent(HomeEvents::HIDE_HIGHLIGHTS);
}

void BaseHighlightPopup::OnBack() {
  if (postController->ViewState() == HighlightViewState::Collapsed) return postController->OnPressItemBack();
  postController->SetState(HighlightViewState::Collapsed);
}

void BaseHighlightPopup::Close() {
  if (IsClosing()) return;
  UIPopupBase::Close();
  postController->SetasReady(false);
  Detach(ResumeLastPopup());
}

void BaseHighlightPopup::GoBackToHome() {
  if (IsClosing()) return;
  postController->SetasReady(false);
  postController->DisableMapInput(true);
  UIPopupBase::Close();
  Detach(ReturnHome());
}

#include "moc_base_highlight_popup.cpp"
