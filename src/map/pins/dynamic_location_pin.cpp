#include "map/pins/dynamic_location_pin.h"

namespace {

constexpr double APPEAR_DELAY = 3;
constexpr double LEAST_SQUARED_MOVE = 0.1;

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

#include "moc_dynamic_location_pin.cpp"
