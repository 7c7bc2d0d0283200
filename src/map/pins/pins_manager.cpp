/*
 * Loads the walls in view and opens the screen that fits a tapped pin. RefreshWallPins reads the
 * map's corners and runs SendGetPinsRequest, whose reply replaces wallPinsData and rebuilds the
 * pool. From OnStarted on, three FollowZoom tasks fade the pin layers, each by its own zoom test.
 * Pins report through OnEvent to the table that the constructor fills.
 */
#include "map/pins/pins_manager.h"

#include "core/data/screen_modes.h"
#include "core/helpers/popup_paths.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/screens/records/feed_screens.h"
#include "core/screens/records/walls_screens.h"
#include "core/session/sessions_manager.h"
#include "engine/time.h"
#include "map/map_events.h"

namespace {

constexpr double REQUEST_TIMEOUT = 10;
constexpr double ZOOM_POLL_SECONDS = 0.25;
constexpr double LAYER_FADE_SECONDS = 0.5;
constexpr double HIDDEN_ALPHA = 0.001;

}  // namespace

PinsManager::PinsManager() {
  events
      .On<PinEventArgs>(PinEvents::POSTS_PRESSED,
                        [this](const PinEventArgs& tap) {
                          if (AllowOpenPins) OpenWall(tap);
                        })
      .On<PinRenderSpaceArgs>(PinEvents::CHANGE_RENDER_SPACE, [this](const PinRenderSpaceArgs& wish) {
        const bool isOverlay = wish.renderSpace == WallPinRenderSpace::Overlay;
        // A pin on the overlay follows the overlay's zoom test instead of the wall layer's.
        RectTransform(wish.parent).SetParent(isOverlay ? overlayPinsRoot : pool->WallsRoot());
      });
}

void PinsManager::OnStarted() {
  pinsCommunityController->Initialize(overlayPinsRoot);
  // Made only here, so the methods that others may call earlier check it for null.
  userLocationPin = Objects::Instantiate<UserLocationPin>(userLocationPinTemplate, overlayPinsRoot);
  Run(FollowZoom(pool->WallsRoot(), WrldMapHelper::IsPinsVisibleZoom));
  Run(FollowZoom(pool->LandmarksRoot(), WrldMapHelper::IsLandmarksVisibleZoom));
  Run(FollowZoom(overlayPinsRoot, WrldMapHelper::IsOverlayVisibleZoom));
  map->onChangeView.Subscribe(this, &PinsManager::PlaceTemporaryPin);
  Inject<ISessionsManager>()->OnSessionAccepted.Subscribe(this, [this] { RefreshWallPins(true); });
  Inject<IUserAuthSystem>()->OnCredentialsReceived.Subscribe(this, &PinsManager::OnCredentialsReceived);
  AllowOpenPins = true;
}

// Signing in starts no new session, yet a member sees more than a guest: chats, friends and communities.
void PinsManager::OnCredentialsReceived() {
  // The flag starts as false. A guest's credentials set it to true without a refresh, and a later
  // sign-in finds true and then false, which refreshes. Someone who is a member from the start
  // gets false twice and no second request.
  const bool wasGuest = std::exchange(isGuest, Inject<IUserAuthSystem>()->IsAnonymous());
  if (wasGuest && !isGuest) RefreshWallPins(true);
}

// The zoom is looked at every quarter of a second. While it stays, a look would find what the last one found, so the
// task waits for it to change and looks at the next quarter: the loop can sleep while the map is still.
Task PinsManager::FollowZoom(QQuickItem* layer, bool (*isVisibleZoom)()) {
  // Layers start out shown, so a first look at a zoom that hides them fades them out.
  for (bool isShown = true;;) {
    if (isShown != isVisibleZoom()) {
      isShown = !isShown;
      // Switched before the fade, so that a layer on its way out stops taking presses at once.
      Objects::SetBlocksRaycasts(layer, isShown);
      Tweens::Fade(layer, isShown ? 1 : HIDDEN_ALPHA, LAYER_FADE_SECONDS);
    }
    const double lookedAt = Time::Elapsed();
    co_await Next(map->onChangeZoom);
    const double since = Time::Elapsed() - lookedAt;
    // Waits for the rest of the current quarter. A change 0.6 seconds after the look rounds up to
    // 3 quarters, so the wait is 0.75 - 0.6 = 0.15 seconds. The minimum of one quarter keeps an
    // immediate change from looping without a pause.
    co_await Seconds(ZOOM_POLL_SECONDS * std::max(1.0, std::ceil(since / ZOOM_POLL_SECONDS)) - since);
  }
}

void PinsManager::RefreshWallPins(bool readBounds) {
  if (DontRefresh) return;
  // A refresh ends the display of the temporary pin. The usual pins must be shown again before the
  // test of pinsRoot below, or the refresh would stop there.
  if (tempPinsRoot->isVisible()) {
    ShowPins(true);
    Objects::SetActive(tempPinsRoot, false);
  }
  if (!pinsRoot->isVisible()) return;
  // Without this the request reuses the corners that were stored last.
  if (readBounds) SetAreaBounds();
  Run(SendGetPinsRequest(WrldMapHelper::IsLandmarkOnlyZoom()));
  if (userLocationPin) userLocationPin->Refresh();
  pinsCommunityController->RefreshListContents(false);
}

Task PinsManager::SendGetPinsRequest(bool landmarksOnly) {
  // Must come before Track puts the new request into the handle. Aborting the older one keeps a
  // late reply from overwriting newer walls.
  pinsRequest.Abort();
  auto request = Get(getPinsRequest)
                     .With("topLeft", corners.topLeft)
                     .With("topRight", corners.topRight)
                     .With("bottomLeft", corners.bottomLeft)
                     .With("bottomRight", corners.bottomRight)
                     .With("includeCustomIndicatorImagesOnly", landmarksOnly)
                     .With("expandCommunities", true)
                     .Track(pinsRequest)
                     .As<List<Ref<WallData>>>();
  // The lambda holds its own copy of the handle, so the timeout hits this request and not one that
  // has since replaced it.
  After(REQUEST_TIMEOUT, [handle = pinsRequest] { handle.Abort(); });

  const auto walls = co_await request;
  // A newer request replaces this one as the map moves.
  if (!walls) co_return (walls.Error().IsAborted() ? Log::Info : Log::Error)("getPinsError: " + walls.Error().Message);
  wallPinsData = *walls;
  // Null entries go first, so that neither the pool nor the count includes them.
  wallPinsData.Remove(nullptr);
  pool->Rebuild(wallPinsData, this);
  if (OnPinRefresh) OnPinRefresh(wallPinsData.Count());
}

void PinsManager::ShowUserLocationRadius(bool show) {
  if (userLocationPin) userLocationPin->ShowLocationRadius(show);
}

void PinsManager::ShowPinAtLocation(LatLong, Ref<WallData> wallData) {
  Objects::SetActive(tempPinsRoot, true);
  if (!temporaryPin) temporaryPin = pool->MakePin(tempPinsRoot);
  temporaryPin->SetOneListener(this);
  temporaryPin->Setup(std::move(wallData), true);
  // Kept because the pin has to be placed again at each change of view.
  temporaryPinPosition = map->Position();
  PlaceTemporaryPin();
}

void PinsManager::PlaceTemporaryPin() const {
  if (temporaryPin) map->Place(temporaryPin->Item(), temporaryPinPosition);
}

void PinsManager::OpenWall(const PinEventArgs& tap) const {
  const Inject<IUISystem> uiSystem;
  const Inject<WallPostsRequestSystem> wallPosts;
  const Ref<WallData>& wall = tap.wallData;
  // The order matters: a wall with conversations offers the choices whatever icon was tapped.
  if (!wall->conversations.empty()) {
    uiSystem->Open(WallChoicesArgs{.wall = wall}, true);

  } else if (tap.iconType == IconType::WhiteCircle) {
    uiSystem->Open(LocationArgs{.wall = wall, .page = BlockType::Wall}, true);
  } else if (tap.iconType == IconType::Experience) {
    const auto& experience = wall->experience;
    // Requests the wall that the experience belongs to and points the feed at the experience;
    // wall->experience must be set for this icon.
    wallPosts->RequestWallData(experience->ParentId).OverrideFeedViewArgs(experience->id, experience->id);
  } else {
    wallPosts->RequestWallPosts(wall);
  }
}

QML_TYPE(PinsManager)
#include "moc_pins_manager.cpp"
