/*
 * Decides when the map has come to a new area, asks the server for its name and shows it in one of
 * two banners. Three things lead to a request: new credentials, a long smooth move, and a touch
 * released far from the last noted centre. The first and the last wait for a short rest, which a
 * long drag cancels, while a smooth move asks at once. The answer is dropped if the city and
 * country are those of the last one. The zoom is tested again at each stage, because it can change
 * during a wait.
 */
#include "map/home/location_announcement.h"

#include "core/helpers/popup_paths.h"
#include "core/map/wrld_map_helper.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "map/home/home_panel.h"

namespace {

constexpr double DRAG_THRESHOLD = 250;
constexpr double LOCATION_THRESHOLD_KM = 50;
constexpr double USER_INACTIVE_TIMEOUT = 1;
constexpr double CAMERA_ZOOM_AFTER_NO_ANNOUNCEMENT = 18;
constexpr auto H_LOCATION_TEXT_FORMAT = "{0}<br><size=50%><cspace=8>{1}</cspace></size>";

constexpr double SLIDE_SECONDS = 0.5;
constexpr double LOW_HOLD_SECONDS = 2;
constexpr double HIGH_HOLD_SECONDS = 1;
constexpr double HIGH_TRAVEL = 450;

bool IsAnnouncingZoom() { return WrldMapHelper::MapZoomLevel() < CAMERA_ZOOM_AFTER_NO_ANNOUNCEMENT; }

/// Fades a banner in, holds it and fades it out. `pose` gets its progress: from -1 through 0, at rest, to 1.
Task Present(QQuickItem* banner, double holdSeconds, std::function<void(double)> pose) {
  const auto show = [banner, pose](double progress) {
    // Opacity follows the distance from rest: 0 at -1, 0.5 at -0.5, 1 at 0, and back to 0 at 1.
    banner->setOpacity(1 - std::abs(progress));
    pose(progress);
  };
  // An earlier showing may still be moving this banner. Its tweens are killed and the starting
  // pose is set before the banner becomes active, so that it does not appear for a moment in its
  // old pose.
  Tweens::Kill(banner);
  show(-1);
  Objects::SetActive(banner, true);
  co_await Tweens::Value(banner, -1, 0, SLIDE_SECONDS, show);
  co_await Seconds(holdSeconds);
  co_await Tweens::Value(banner, 0, 1, SLIDE_SECONDS, show).SetEase(Ease::InQuad);
  Objects::SetActive(banner, false);
}

}  // namespace

void LocationAnnouncement::OnStarted() {
  lastLocation = WrldMapHelper::GetCameraMapCenter();
  wrldMapController->OnSmoothMove.Subscribe(this, &LocationAnnouncement::OnMapMove);
  Inject<IUserAuthSystem>()->OnCredentialsReceived.Subscribe(this, &LocationAnnouncement::OnCredentialsReceived);
  Input::Current().onPointerMove.Subscribe(this, &LocationAnnouncement::OnTouchMove);
  Input::Current().onPointerUp.Subscribe(this, &LocationAnnouncement::OnTouchUp);
}

void LocationAnnouncement::OnCredentialsReceived() {
  hasCredentials = true;
  AwaitInaction();
}

void LocationAnnouncement::OnMapMove(double kilometres) {
  if (kilometres >= LOCATION_THRESHOLD_KM && IsAnnouncingZoom()) Run(RequestPositionAddress());
}

bool LocationAnnouncement::WatchesTouches() const {
  // Touches count only after sign-in, with the home panel in focus and the pointer on the map
  // itself.
  return hasCredentials && uiSystem->FocusedUI() == Constants::POPUP_NAME_HOMEPANEL &&
         wrldMapController->IsMapInputAllowed();
}

void LocationAnnouncement::OnTouchMove(const PointerEvent& touch) {
  // Measured in a straight line from where the touch went down, not along its path.
  const bool isFar = QLineF(touch.pressPosition, touch.position).length() > DRAG_THRESHOLD;
  if (isFar && inactionWait.IsRunning() && WatchesTouches()) inactionWait.Stop();
}

void LocationAnnouncement::OnTouchUp() {
  if (!WatchesTouches()) return;
  // Zoomed in this far, no name would be shown, so a request still under way is given up.
  if (!IsAnnouncingZoom()) return lastRequest.Abort();
  const LatLongAltitude centre = WrldMapHelper::GetCameraMapCenter();
  // GetDistance gives metres: 50,000 becomes 50 and is still too near, 50,001 is far enough.
  if (WrldMapHelper::GetDistance(lastLocation, centre) / 1000 <= LOCATION_THRESHOLD_KM) return;
  lastRequest.Abort();
  lastLocation = centre;
  AwaitInaction();
}

void LocationAnnouncement::AwaitInaction() {
  // Each call starts the wait afresh, so only the last of several quick releases leads to a
  // request.
  Restart(inactionWait, CallAfter(USER_INACTIVE_TIMEOUT, [this] {
            if (IsAnnouncingZoom()) Run(RequestPositionAddress());
          }));
}

Task LocationAnnouncement::RequestPositionAddress() {
  const LatLong centre = WrldMapHelper::CurrentLocation();
  // Tracking ties the request to lastRequest, which is how OnTouchUp can abort it.
  const auto wall = co_await Get(getWallDataRequest).With("point", centre).Track(lastRequest).As<SimpleWallData>();
  if (!wall) co_return Log::Error(wall.Error().Message);
  // Both names must match, so a city of the same name in another country is still announced.
  if (lastWallData && lastWallData->city == wall->city && lastWallData->country == wall->country) co_return;
  lastWallData = *wall;
  AnnounceLocation();
}

void LocationAnnouncement::AnnounceLocation() {
  // The zoom may have changed while the answer was on its way. A place with neither city nor
  // country, such as open sea might give, has nothing to show.
  if (!IsAnnouncingZoom() || IsBlank(lastWallData->city + lastWallData->country)) return;
  const auto* home = uiSystem->FindOpenedPopup<HomePanel>(Constants::POPUP_NAME_HOMEPANEL);
  // While highlights are open or under review, the small banner with the city alone takes the
  // place of the large one.
  if ((home && home->IsReviewingHighlights()) || uiSystem->PopupIsOpened(Constants::POPUP_NAME_HIGHLIGHT_JOURNEY) ||
      uiSystem->PopupIsOpened(Constants::POPUP_NAME_HIGHLIGHTS)) {
    Restart(lowAnnouncement, AnnounceLowLocation(lastWallData->city));
  } else {
    Restart(highAnnouncement, AnnounceHighLocation(lastWallData->city, lastWallData->country));
  }
}

Task LocationAnnouncement::AnnounceLowLocation(QString city) {
  // The text comes first, as the banner unfolds towards its implicit width, which may depend on
  // it.
  lowLocationInfoText->SetText(city);
  co_await Present(lowLocationInfoBody, LOW_HOLD_SECONDS, [banner = lowLocationInfoBody](double progress) {
    banner->setWidth(banner->implicitWidth() * (1 - std::abs(progress)));
  });
}

Task LocationAnnouncement::AnnounceHighLocation(QString city, QString country) {
  // The names are escaped so that characters such as < in them are shown as text and not read as
  // markup.
  highLocationInfoText->SetMarkup(Format(H_LOCATION_TEXT_FORMAT, EscapeMarkup(city), EscapeMarkup(country)));
  co_await Present(highLocationInfoBody, HIGH_HOLD_SECONDS, [banner = highLocationInfoBody](double progress) {
    // The anchored height runs from 450 through 0 to -450, so the banner leaves on the side
    // opposite to the one it came from.
    RectTransform(banner).SetAnchoredY(-progress * HIGH_TRAVEL);
  });
}

QML_TYPE(LocationAnnouncement)
#include "moc_location_announcement.cpp"
