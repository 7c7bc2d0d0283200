/*
 * Runs the screen of a place without posts: it moves the map there, lets the category bar request
 * posts of the area and stores one delivery per category. The first result opens the feed
 * minimized. Choosing a category maximizes the feed, whose ON_MAXIMIZE event makes this popup send
 * the stored delivery for that category.
 */
#include "feed/pager/v3_feed_view_empty_popup.h"

#include "core/helpers/popup_paths.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/tracking/events_tracking_system.h"
#include "feed/pager/feed_events.h"

namespace {
constexpr double PLACE_ZOOM = 19;
}  // namespace

void V3FeedViewEmptyPopup::Setup(const Args& args) {
  exploreCategoryBar->SetOneListener(this);
  // Stays set while the popup is open; Close clears it again.
  pinsManager->DontRefresh = true;
  Objects::SetActive(emptyPostsObject, false);
  Inject<IEventsTrackingSystem>()->TrackUserEvent(Constants::TRACK_EVENT_NAME_CLICKED_EMPTY_WALL_VIEW);

  const auto wall = args.Record<WallData>(0);
  header->Show(wall);
  currentSelectedCategory =
      exploreCategoryBar->Initialize(PostCategoryType::None | EnumExtensions::GetAllValuesExceptNone());
  // The map may call this after the flight, when the bar could be gone, so it holds only a weak
  // reference.
  const auto requestPosts = [bar = Weak(exploreCategoryBar)] {
    if (bar) bar->RequestPostsForArea();
  };
  // Without a position there is no flight to wait for, so posts are requested at once. Otherwise
  // the request follows the end of the move.
  if (!HasPosition(wall->indicatorPosition)) return requestPosts();
  Inject<IWrldMapController>()->SmoothMoveTo(
      wall->indicatorPosition->ToLatLong(),
      {.zoomLevel = PLACE_ZOOM, .OnOverHandler = requestPosts, .transitionSpeed = OPEN_SECONDS});
}

void V3FeedViewEmptyPopup::OnEvent(QObject*, const QString& evName, const Arg& args) {
  if (evName == WallEvents::EXPLORE_WALL_CATEGORY_CHANGED) {
    ShowCategory(args.Get<ExploreWallCategoryChangedEventArgs>().value().postCategoryData->category);
  } else if (evName == WallCategoriesWithPostBar::ON_NO_RESULT) {
    Objects::SetActive(emptyPostsObject, true);
    exploreCategoryBar->SetActive(false);
  } else if (evName == WallCategoriesWithPostBar::EXPLORE_CATEGORY_REQUEST_RECEIVED) {
    PrepareDelivery(args.Get<PostCategoryResultArgs>().value());
  } else if (evName == FeedEvents::ON_MAXIMIZE && postCategoryResultsReceived.contains(currentSelectedCategory)) {
    SendEvent(FeedEvents::ON_RECEIVE_FEED_VIEW_DATA, postCategoryResultsReceived[currentSelectedCategory]);
  } else if (evName == FeedEvents::EXIT_FEED_VIEW || evName == FeedEvents::ON_CLOSE) {
    // Forgetting the feed makes the next ShowCategory open one again.
    currentFeedView = nullptr;
    if (evName == FeedEvents::ON_CLOSE) Close();
  }
}

void V3FeedViewEmptyPopup::PrepareDelivery(const PostCategoryResultArgs& result) {
  // The first result of a category is kept and later ones are dropped.
  if (postCategoryResultsReceived.contains(result.categoryType)) return;
  postCategoryResultsReceived[result.categoryType] = {.postRootData = result.postRootData,
                                                      .feedViewWallType = FeedViewWallType::EmptyExploreArea,
                                                      .eventListener = this};
  // The feed pointer is set only a frame after opening starts, so the running task is checked too.
  // Two results in one frame are both stored but start one opening.
  if (!currentFeedView && !feedOpening.IsRunning()) feedOpening = Run(OpenFeedMinimized(result.categoryType));
}

Task V3FeedViewEmptyPopup::OpenFeedMinimized(PostCategoryType category) {
  currentSelectedCategory = category;
  co_await NextFrame();
  // During that frame ShowCategory may have opened the feed, or this popup may have begun to
  // close.
  if (currentFeedView || IsClosing()) co_return;
  OpenFeed();
  currentFeedView->Minimize(1, true);
}

void V3FeedViewEmptyPopup::OpenFeed() {
  // A pager that is on its way out is still found as open.
  const UIPopupBase* open = uiSystem->FindOpenedPopup(Constants::POPUP_FEED_VIEW);
  currentFeedView = uiSystem->ShowPopup<V3FeedViewPopup>(Constants::POPUP_FEED_VIEW, !open || !open->IsClosing());
  // The two listen to each other: the feed reports its state here, and deliveries sent from here
  // reach the feed.
  currentFeedView->SetOneListener(this);
  SetOneListener(currentFeedView);
}

void V3FeedViewEmptyPopup::ShowCategory(PostCategoryType category) {
  if (IsClosing()) return;
  // Set before Maximize, whose ON_MAXIMIZE event looks up the delivery by this category.
  currentSelectedCategory = category;
  if (!currentFeedView) OpenFeed();
  currentFeedView->Maximize();
}

void V3FeedViewEmptyPopup::ShowAnimation(Callback onFinish, Callback onUpdate) {
  UIPopupBase::ShowAnimation(std::move(onFinish), std::move(onUpdate));
  wrldCameraRotateAnimation->Play();
  // Starts from nothing so that the button grows in.
  backButton->setScale(0);
  Tweens::Scale(backButton, 1, OPEN_SECONDS).SetEase(Ease::OutQuint);
}

void V3FeedViewEmptyPopup::HideAnimation(Callback onFinish) {
  UIPopupBase::HideAnimation(std::move(onFinish));
  wrldCameraRotateAnimation->Stop();
  Tweens::Scale(backButton, 0, CLOSE_SECONDS).SetEase(Ease::InQuint);
}

void V3FeedViewEmptyPopup::Close() {
  pinsManager->DontRefresh = false;
  // Closes the feed along with its owner; its EXIT_FEED_VIEW event comes back here and clears the
  // pointer.
  if (currentFeedView) currentFeedView->Close();
  UIPopupBase::Close();
}

QML_TYPE(V3FeedViewEmptyPopup)

#include "moc_v3_feed_view_empty_popup.cpp"
