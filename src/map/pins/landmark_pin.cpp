/*
 * Fills a landmark's picture and name from its wall, and fades and slides the name as the view or
 * the scale changes. OnUpdate replaces the base's placing, so it doesn't move the item itself.
 */
#include "map/pins/landmark_pin.h"

namespace {

constexpr double FADE_SECONDS = 0.5;

}  // namespace

// The landmark moves with its wall's pin, so the view and that pin's scale concern it.
void LandmarkPin::OnCreated() {
  DynamicLocationPin::OnCreated();
  connect(body, &QQuickItem::scaleChanged, this, &LandmarkPin::OnUpdate);
  connect(landmarkName, &QQuickItem::widthChanged, this, [this] { KeepInsideMap(landmarkName); });
}

void LandmarkPin::Setup(const WallData& data) {
  landmarkName->SetText(data.customIndicatorText);
  pinRawImage->Load(data.customIndicatorImage);
  SetActive(true);
}

void LandmarkPin::Clear() {
  pinRawImage->Clear();
  SetActive(false);
}

void LandmarkPin::OnUpdate() {
  if (!IsActive()) return;
  AnimateFadeInOut(body->scale() > 1);
  KeepInsideMap(landmarkName);
}

void LandmarkPin::AnimateFadeInOut(bool fadeIn) {
  // OnUpdate runs at every step of a map move, so an unchanged state must return here or the fade
  // would keep restarting.
  if (fadeIn == std::exchange(isVisible, fadeIn)) return;
  Tweens::Kill(landmarkCG);
  Tweens::Fade(landmarkCG, fadeIn ? 1 : 0, FADE_SECONDS);
}

QML_TYPE(LandmarkPin)
#include "moc_landmark_pin.cpp"
