/*
 * Loads highlights page by page and flies the map from one to the next. Setup hides the pins,
 * blocks map input and sends the first request; SetupFor gathers the posts and starts at index 0.
 * From there SetCurrentHighlight drives the tour: it moves the map, schedules the bubble and asks
 * for more posts near the end of the list. Arrows and autoplay both go through it, and OnDestroyed
 * gives the map back.
 */
#include "feed/highlights/highlights.h"

#include "core/helpers/popup_paths.h"
#include "core/helpers/share_texts.h"
#include "core/map/map_navigation.h"
#include "core/rest/request.h"
#include "engine/engine.h"
#include "engine/text/format.h"
#include "platform/settings.h"
#include "ui/media/i_device_media.h"

constexpr char TEXT_TIRVO_APP_TITLE[] = "TIRVO";

namespace {
/// The share of a flight after which the bubble shows.
constexpr double BUBBLE_MOMENT = 0.9;
constexpr double READING_SECONDS = 3;
constexpr double SCREENSHOT_SECONDS = 2;
constexpr int POSTS_AHEAD = 3;
}  // namespace

void Highlights::Setup(const Args&) {
  pinsManager->ShowPins(false);
  wrldMapController->IgnoreInputByMap(true);
  myUIRoot->setVisible(false);
  pageRequest = Run(RequestHighlightsData());
}

Task Highlights::RequestHighlightsData() {
  // Only the first page shows the busy sign; later ones load while the tour goes on.
  auto busy = highlights.empty() ? uiSystem->Busy() : ScopeGuard();
  const auto page = co_await Get(getHighlightsRequest).With("continuationToken", continuationToken).As<PostRootData>();
  busy.Release();
  if (page) co_return SetupFor(**page);
  uiSystem->ShowMessage("Cannot get posts for this user");
  OnPressedHide();
}

void Highlights::SetupFor(const PostRootData& page) {
  continuationToken = page.continuationToken;
  // Judged before deleted posts are dropped, so a later page holding nothing but those does not
  // end the paging.
  noNeedRequest = page.data.empty();
  for (const auto& post : page.data) {
    if (post && !post->deleted) highlights.push_back(post);
  }
  if (highlights.empty()) {
    uiSystem->ShowPopup(Constants::POPUP_NAME_HIGHLIGHTS_EMPTY, true);
    return OnPressedHide();
  }
  // A later page leaves the tour where it is; it can only give the last post a next one.
  if (curItem >= 0) return UpdatePrevNextButtons();
  myUIRoot->setVisible(true);
  uiSystem->HidePopup(Constants::POPUP_NAME_HOMEPANEL);
  // The request that brought this page is over, though its routine is still on the stack.
  pageRequest = {};
  SetCurrentHighlight(0);
}

void Highlights::SetCurrentHighlight(int index) {
  // An index outside the list is refused before curItem changes, and the current index does
  // nothing.
  if (!highlights.HasIndex(index) || index == std::exchange(curItem, index)) return;
  UpdatePrevNextButtons();
  currentLatLong = WallPositionOf(*highlights[index]);
  currentFocusDistance = std::max(currentFocusDistance, minFocusDistance);
  if (currentLatLong) wrldMapController->SmoothMoveTo(*currentLatLong, {.zoomLevel = currentFocusDistance});
  // CreateCurrentPin reads curItem when it fires, so after quick presses the bubble is filled with
  // the latest post, not the one this call was for.
  After(BUBBLE_MOMENT * wrldMapController->TransitionDuration, [this] { CreateCurrentPin(); });
  // With 10 posts the next page is requested from index 7 on; with 3 or fewer, at once.
  if (!noNeedRequest && !pageRequest.IsRunning() && curItem >= highlights.Count() - POSTS_AHEAD) {
    pageRequest = Run(RequestHighlightsData());
  }
}

void Highlights::UpdatePrevNextButtons() {
  leftRightArrows[0]->SetInteractable(curItem > 0);
  leftRightArrows[1]->SetInteractable(curItem + 1 < highlights.Count());
}

void Highlights::CreateCurrentPin() {
  myUIRoot->setVisible(true);
  cloud->Setup(*highlights[curItem]);
}

void Highlights::OnPressedNext() {
  // Autoplay wraps: with 5 posts, index 4 leads to 0. By hand, index 5 is refused by
  // SetCurrentHighlight.
  SetCurrentHighlight(autoPlayNow && curItem + 1 == highlights.Count() ? 0 : curItem + 1);
}

void Highlights::OnPressedAutoplay() {
  autoPlayNow = !autoPlayNow;
  emit autoPlayNowChanged();
  Objects::SetActive(leftRightArrows, !autoPlayNow);
  shareButton->setVisible(!autoPlayNow);
  autoPlay.Stop();
  if (autoPlayNow) autoPlay = Run(AutoPlay());
}

Task Highlights::AutoPlay() {
  for (;;) {
    co_await Seconds(wrldMapController->TransitionDuration + READING_SECONDS);
    OnPressedNext();
  }
}

void Highlights::OnPressedShare() {
  myUIRoot->setVisible(false);
  Inject<IDeviceMedia>()->ShareScreenshot(
      TEXT_TIRVO_APP_TITLE, Format(ConstantTexts::TEXT_GET_STARTED_FORMAT, Inject<Settings>()->links.baseLink));
  After(SCREENSHOT_SECONDS, [this] { myUIRoot->setVisible(true); });
}

void Highlights::OnLocationLoad() {
  if (!currentLatLong || currentFocusDistance > minFocusDistance) return;
  wrldMapController->SmoothMoveTo(
      *currentLatLong, {.zoomLevel = minFocusDistance, .transitionSpeed = wrldMapController->TransitionDuration / 2});
}

void Highlights::OnPressedHide() {
  pinsManager->ShowPins(true);
  Close();
}

void Highlights::OnDestroyed() {
  if (Engine::Current().IsQuitting()) return;
  // Repeated from OnPressedHide, so that the pins return however the popup is closed.
  pinsManager->ShowPins(true);
  wrldMapController->IgnoreInputByMap(false);
  // The notice brings the home screen back itself.
  if (!uiSystem->PopupIsOpened(Constants::POPUP_NAME_HIGHLIGHTS_EMPTY)) MapNavigation::ReopenHome();
}

QML_TYPE(Highlights)

#include "moc_highlights.cpp"
