/*
 * Keeps the user's pin at the position that the location system reports. Once credentials arrive,
 * Initialize subscribes to the answers, hides the parts and starts a loop that asks for the
 * location at intervals. Each answer comes back through OnGetLocationHandler, which moves the pin,
 * passes the position on and lets the pin appear if it has not yet. The outcome stays in
 * hasLocation, which later decides whether a tap offers the camera beside the notice.
 */
#include "map/pins/user_location_pin.h"

#include "core/screens/camera_composer.h"
#include "core/screens/records/walls_screens.h"
#include "core/screens/ui_popup_base.h"
#include "core/session/user_auth.h"

namespace {

constexpr double PULSE_SECONDS = 1;

}  // namespace

void UserLocationPin::OnCreated() {
  DynamicLocationPin::OnCreated();
  connect(noticeObj, &QQuickItem::widthChanged, this, [this] { KeepInsideMap(noticeObj); });
  Inject<IUserAuthSystem>()->OnCredentialsReceived.Once(this, &UserLocationPin::Initialize);
}

void UserLocationPin::OnUpdate() {
  DynamicLocationPin::OnUpdate();
  KeepInsideMap(noticeObj);
}

void UserLocationPin::OnStarted() {
  userProfile->ObserveProfilePicture(this, [this](const QImage& picture) { pinRawImage->SetTexture(picture); });
}

void UserLocationPin::Initialize() {
  locationSystem->OnGetLocationHandler.Subscribe(this, &UserLocationPin::OnGetLocationHandler);
  Objects::SetActive(List<QQuickItem*>{body, noticeObj, cameraObj}, false);
  rootParent->setScale(0);
  Run(UpdateUserLocationRoutine());
}

Task UserLocationPin::UpdateUserLocationRoutine() {
  for (;;) {
    // The wait comes first, so this loop sends its first request 60 seconds after Initialize.
    co_await Seconds(UPDATE_LOCATION_INTERVAL);
    locationSystem->GetCurrentLocation();
  }
}

void UserLocationPin::OnGetLocationHandler(bool success, const QString&) {
  hasLocation = success;
  noticeText->SetText(success ? YouAreHere : CantDetectLocation);
  // A failure changes just the notice and the picture: the pin keeps its last location and ring
  // size.
  if (!success) return pinRawImage->SetSprite(noLocationImage);

  pinRawImage->SetTexture(userProfile->GetProfilePicture());
  const LocationSource& source = locationSystem->LocationData();
  location = source.Position();
  userProfile->SendUserLocation(source.Latitude(), source.Longitude());
  Objects::SetActive(body, true);
  OnUpdate();
  if (!isAppeared) AppearAnimation();
  // The ring grows with the uncertainty and never vanishes at a perfect fix: an accuracy of 0
  // gives scale 1, and 20 gives 21.
  locationRadiusObj->setScale(1 + source.LastData().horizontalAccuracy);
}

void UserLocationPin::Refresh() {
  if (isAppeared) return;
  location = locationSystem->LocationData().Position();
  OnUpdate();
  if (!appearing.IsActive()) AppearAnimation();
}

void UserLocationPin::OnPressPin() { ShowNotice(showToggle = !showToggle); }

void UserLocationPin::ShowNotice(bool value) {
  for (QQuickItem* item : {noticeObj, cameraObj}) {
    // A quick second tap may find the closing tween still running, which would go on shrinking the
    // item and then hide it.
    Tweens::Kill(item);
    item->setScale(value ? 0 : 1);
    const Tween scaling = Tweens::Scale(item, value ? 1 : 0, POP_SECONDS).SetEase(value ? Ease::OutBack : Ease::InBack);
    if (!value) scaling.OnComplete(this, [item] { Objects::SetActive(item, false); });
  }
  if (!value) return;
  KeepInsideMap(noticeObj);
  Objects::SetActive(noticeObj, true);
  Objects::SetActive(cameraObj, hasLocation);
}

void UserLocationPin::OnPressCamera() {
  const Inject<IUISystem> uiSystem;
  auto* composer = uiSystem->Open<ICameraComposer>(WallPanelNewPostArgs{.position = location}, true);

  if (composer) composer->OnCreatePostViaCamera();
}

void UserLocationPin::ShowLocationRadius(bool show) {
  showPulse = show;
  Objects::SetActive(locationRadiusObj, show);
  // A loop that has not yet noticed a brief hide carries on, so two never animate the same pulse.
  if (show && !pulsing.IsRunning()) pulsing = Run(ScalePulseAnimation());
}

Task UserLocationPin::ScalePulseAnimation() {
  while (showPulse) {
    co_await UntilShown(Item(), PULSE_SECONDS);
    // The ring may have been hidden during the wait.
    if (!showPulse) break;
    locationPulseTr->setOpacity(1);
    locationPulseTr->setScale(0);
    Tweens::Fade(locationPulseTr, 0, PULSE_SECONDS).SetEase(Ease::InCirc);
    co_await Tweens::Scale(locationPulseTr, 1, PULSE_SECONDS).SetEase(Ease::OutCirc);
  }
}

QML_TYPE(UserLocationPin)
#include "moc_user_location_pin.cpp"
