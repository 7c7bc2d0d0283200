#include "feed/highlights/highlight_popups.h"

#include "core/events/feed_pager_events.h"
#include "core/screens/records/feed_screens.h"

namespace {
constexpr char UP_TO_DATE[] = "You're up to date, try refreshing again later";
}  // namespace

HighlightExplorePopup::HighlightExplorePopup() {
  events.On<FeedViewEventArgs>(FeedEvents::ON_RECEIVE_FEED_VIEW_DATA,
                               [this](const FeedViewEventArgs& delivery) { Run(HandleExploreEventArgs(delivery)); });
}

void HighlightExplorePopup::Setup(const Args& args) {
  BaseHighlightPopup::Setup(args);
  const auto opened = args.Opened<HighlightExploreArgs>();
  SetOneListener(opened.source.Get());
  postController->SetTitle(opened.title);
  Run(HandleExploreEventArgs(opened.delivery));
}

Task HighlightExplorePopup::HandleExploreEventArgs(FeedViewEventArgs exArgs) {
  co_await NextFrame();
  canScrollLeft = exArgs.hasMorePostsAtStart;
  canScrollRight = exArgs.hasMorePostsAtEnd;
  if (exArgs.noNewResult || !exArgs.postRootData) {
    HideLoading();
    co_return uiSystem->ShowMessage(exArgs.direction == WallPostsDirection::Up ? UP_TO_DATE : END_OF_POSTS);
  }
  // Every delivery carries the whole list.
  ForgetPosts();
  SetTemplatesForData(*exArgs.postRootData);
  ForceFocusHighlight(std::exchange(firstCall, false) ? GetFocusedPostIndex(exArgs.focusedPost) : -1);
  if (exArgs.isExpanded) postController->SetState(HighlightViewState::Expanded);
}

int HighlightExplorePopup::GetFocusedPostIndex(const Ref<PostData>& post) const {
  return highlightsData->FindIndex([&](const auto& other) { return post && other->postId == post->postId; });
}

void HighlightExplorePopup::OnScrollFarLeft() {
  if (!canScrollLeft) return uiSystem->ShowMessage(UP_TO_DATE);
  postController->ShowLoading(true, true, true);
  SendEvent(FeedEvents::REQUEST_NEWER);
}

bool HighlightExplorePopup::OnScrollFarRight() {
  canScrollRight ? SendEvent(FeedEvents::REQUEST_MORE) : uiSystem->ShowMessage(END_OF_POSTS);
  return canScrollRight;
}

void HighlightJourneyPopup::Setup(const Args& args) {
  BaseHighlightPopup::Setup(args);
  const auto opened = args.Opened<HighlightJourneyArgs>();
  if (opened.firstPage) After(0, [this, page = opened.firstPage] { SetTemplatesForData(*page); });
  userId = opened.userId;
  postController->SetTitle(opened.title);
}

void HighlightsTutorial::ShowStep(int index) {
  step = index;
  for (int i = 0; i < steps.Count(); ++i) steps[i]->setVisible(i == index);
}

QML_TYPE(HighlightExplorePopup)
QML_TYPE(HighlightJourneyPopup)
QML_TYPE(HighlightsTutorial)

#include "moc_highlight_popups.cpp"
