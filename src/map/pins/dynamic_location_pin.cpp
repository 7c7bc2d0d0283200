/*
 * Keeps a pin on its place while the map moves: each change of view projects the location again
 * and shifts the item.
 */
#include "map/pins/dynamic_location_pin.h"

namespace {

constexpr double APPEAR_DELAY = 3;
// Squared to spare a root; moves under about 0.32 units are skipped.
constexpr double LEAST_SQUARED_MOVE = 0.1;
/// Between a name and the map's edge, in the map's units.
constexpr double EDGE_ROOM = 48;

}  // namespace

void DynamicLocationPin::OnCreated() { map->onChangeView.Subscribe(this, &DynamicLocationPin::OnUpdate); }

void DynamicLocationPin::OnUpdate() {
  if (!body->isVisible()) return;
  const QPointF position = map->Camera().ToView(location.GetLatLong());
  const QPointF move = position - Item()->position();
  if (QPointF::dotProduct(move, move) > LEAST_SQUARED_MOVE) Item()->setPosition(position);
}

void DynamicLocationPin::AppearAnimation() {
  appearing.Kill();
  rootParent->setScale(0);
  appearing =
      Tweens::Scale(rootParent, 1, POP_SECONDS).SetEase(Ease::OutBack).SetDelay(APPEAR_DELAY).OnComplete(this, [this] {
        isAppeared = true;
      });
}

void DynamicLocationPin::KeepInsideMap(QQuickItem* name) const {
  const double width = name->width();
  const QRectF centred = name->parentItem()->mapRectToItem(map, {-width / 2, 0, width, 1});
  // A name that is empty or scaled to nothing would divide by zero below.
  if (centred.width() <= 0) return name->setX(-width / 2);
  const double tooFarLeft = EDGE_ROOM - centred.left();
  const double tooFarRight = centred.right() - (map->width() - EDGE_ROOM);
  const double slide = tooFarLeft > 0 ? tooFarLeft : -std::max(tooFarRight, 0.0);
  const double most = centred.width() / 2;
  // On a map 400 wide, an unscaled name 100 wide centred at 60 spans 10 to 110. It slides by 48 -
  // 10 = 38, within the limit of 50, so x is -12.
  name->setX(-width / 2 + std::clamp(slide, -most, most) * width / centred.width());
}

#include "moc_dynamic_location_pin.cpp"
