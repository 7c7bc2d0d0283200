#include "map/pins/landmark_pin.h"

namespace {

constexpr double FADE_SECONDS = 0.5;
/// Between a name and the map's edge, in the map's units.
constexpr double EDGE_ROOM = 48;

}  // namespace

// The landmark moves with its wall's pin, so the view and that pin's scale concern it.
void LandmarkPin::OnCreated() {
  DynamicLocationPin::OnCreated();
  connect(body, &QQuickItem::scaleChanged, this, &LandmarkPin::OnUpdate);
  connect(landmarkName, &QQuickItem::widthChanged, this, &LandmarkPin::KeepNameInView);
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
  KeepNameInView();
}

void LandmarkPin::AnimateFadeInOut(bool fadeIn) {
  if (fadeIn == std::exchange(isVisible, fadeIn)) return;
  Tweens::Kill(landmarkCG);
  Tweens::Fade(landmarkCG, fadeIn ? 1 : 0, FADE_SECONDS);
}

// The name stands centred under the picture, and near an edge of the map slides inwards to stay whole, though never so
// far that it leaves the middle of the picture.
void LandmarkPin::KeepNameInView() {
  const double width = landmarkName->width();
  const QRectF centred = landmarkName->parentItem()->mapRectToItem(map, {-width / 2, 0, width, 1});
  if (centred.width() <= 0) return landmarkName->setX(-width / 2);
  const double tooFarLeft = EDGE_ROOM - centred.left();
  const double tooFarRight = centred.right() - (map->width() - EDGE_ROOM);
  const double slide = tooFarLeft > 0 ? tooFarLeft : -std::max(tooFarRight, 0.0);
  const double most = centred.width() / 2;
  landmarkName->setX(-width / 2 + std::clamp(slide, -most, most) * width / centred.width());
}

QML_TYPE(LandmarkPin)
#include "moc_landmark_pin.cpp"
