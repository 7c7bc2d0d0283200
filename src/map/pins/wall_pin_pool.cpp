#include "map/pins/wall_pin_pool.h"

namespace {

bool StandsAt(const Ref<WallData>& wall, const Ref<GeoPointData>& position) {
  return IsSamePlace(wall->indicatorPosition, position) ||
         (wall->experience && IsSamePlace(wall->experience->Location, position));
}

/// Whether `now` differs from `then` only by where it is centred, which moves every point on the screen alike.
bool IsPan(const MapCamera& then, const MapCamera& now) {
  return then.zoom == now.zoom && then.heading == now.heading && then.size == now.size &&
         then.magnification == now.magnification && then.viewportOffset == now.viewportOffset;
}

}  // namespace

void WallPinPool::OnCreated() { map->onChangeView.Subscribe(this, &WallPinPool::FollowView); }

WallActivityPin* WallPinPool::MakePin(QQuickItem* parent) const {
  auto* pin = Objects::Instantiate<WallActivityPin>(pinTemplate, parent);
  pin->Face()->SetLooks(looks);
  return pin;
}

void WallPinPool::Rebuild(List<Ref<WallData>> walls, ICustomEventListener* listener) {
  while (pinObjects.Count() < std::min(walls.Count(), MOST_PINS)) {
    pinObjects.push_back(MakePin(wallsRoot));
    pinObjects.back()->SetOneListener(listener);
  }
  for (WallActivityPin* pin : pinObjects) {
    if (!pin->IsShown()) continue;
    const int index = walls.FindIndex([&](const auto& wall) { return StandsAt(wall, pin->PinPosition()); });
    if (index < 0) {
      pin->Setup(nullptr, false);
    } else {
      Give(pin, walls[index], false);
      walls.RemoveAt(index);
    }
  }
  auto next = walls.begin();
  for (WallActivityPin* pin : pinObjects) {
    if (pin->IsShown() || next == walls.end()) continue;
    Give(pin, *next++, true);
    pin->Rect().SetAsFirstSibling();
  }
  UpdatePositions();
}

void WallPinPool::Give(WallActivityPin* pin, const Ref<WallData>& wall, bool reinit) const {
  pin->Rect().SetParent(wall->isLandmark ? landmarksRoot : wallsRoot);
  pin->Setup(wall, reinit);
}

void WallPinPool::FollowView() {
  const MapCamera& now = map->Camera();
  const QPointF shift = now.ToView(placedFor.centre) - placedFor.Focus();
  // After a long pan the pins are placed anew, which keeps their coordinates small and the date line where it is.
  if (!IsPan(placedFor, now) || shift.manhattanLength() > now.size.width() + now.size.height())
    return UpdatePositions();
  wallsRoot->setPosition(shift);
  landmarksRoot->setPosition(shift);
  for (const WallActivityPin* pin : pinObjects) {
    const QQuickItem* layer = pin->Item()->parentItem();
    if (layer != wallsRoot && layer != landmarksRoot) pin->UpdatePosition(*map);
  }
}

void WallPinPool::UpdatePositions() {
  placedFor = map->Camera();
  wallsRoot->setPosition({});
  landmarksRoot->setPosition({});
  for (const WallActivityPin* pin : pinObjects) pin->UpdatePosition(*map);
}

QML_TYPE(WallPinPool)
#include "moc_wall_pin_pool.cpp"
