#include "map/pins/wall_pin_pool.h"

namespace {

bool StandsAt(const Ref<WallData>& wall, const Ref<GeoPointData>& position) {
  return IsSamePlace(wall->indicatorPosition, position) ||
         (wall->experience && IsSamePlace(wall->experience->Location, position));
}

}  // namespace

void WallPinPool::OnCreated() { map->onChangeView.Subscribe(this, &WallPinPool::UpdatePositions); }

WallActivityPin* WallPinPool::MakePin(QQuickItem* parent) const {
  return Objects::Instantiate<WallActivityPin>(pinTemplate, parent);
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

void WallPinPool::UpdatePositions() const {
  for (const WallActivityPin* pin : pinObjects) pin->UpdatePosition(*map);
}

QML_TYPE(WallPinPool)
#include "moc_wall_pin_pool.cpp"
