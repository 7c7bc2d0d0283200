#include "map/pins/wall_pin_pool.h"

#include <QSet>

namespace {

/// Ranks of `Claim` from this one on are out of view.
constexpr int OUT_OF_VIEW = 2;

bool StandsAt(const Ref<WallData>& wall, const Ref<GeoPointData>& position) {
  return IsSamePlace(wall->indicatorPosition, position) ||
         (wall->experience && IsSamePlace(wall->experience->Location, position));
}

bool IsFeatured(const WallData& wall) { return wall.containsLive || (wall.friendsPosts && !wall.friends.empty()); }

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

void WallPinPool::Rebuild(List<Ref<WallData>> reply, ICustomEventListener* listener) {
  reply.RemoveIf([](const Ref<WallData>& wall) { return !WallActivityPin::PositionOf(wall); });
  walls = std::move(reply);
  while (pinObjects.Count() < std::min(walls.Count(), MOST_PINS)) {
    pinObjects.push_back(MakePin(wallsRoot));
    pinObjects.back()->SetOneListener(listener);
  }
  List<Ref<WallData>> wanted = MostWanted();
  for (WallActivityPin* pin : pinObjects) {
    if (!pin->IsShown()) continue;
    const int index = wanted.FindIndex([&](const auto& wall) { return StandsAt(wall, pin->PinPosition()); });
    if (index < 0) {
      pin->Setup(nullptr, false);
    } else {
      Give(pin, wanted[index], false);
      wanted.RemoveAt(index);
    }
  }
  auto next = wanted.begin();
  for (WallActivityPin* pin : pinObjects) {
    if (pin->IsShown() || next == wanted.end()) continue;
    Give(pin, *next++, true);
    pin->Rect().SetAsFirstSibling();
  }
  UpdatePositions();
}

WallPinPool::Claim WallPinPool::ClaimOf(const Ref<WallData>& wall) const {
  const MapCamera& camera = map->Camera();
  const QPointF point = camera.ToView(WallActivityPin::PositionOf(wall)->ToLatLong());
  const bool inView = QRectF(QPointF(), camera.size).marginsAdded({reach, reach, reach, reach}).contains(point);
  return {.rank = (inView ? 0 : OUT_OF_VIEW) + (IsFeatured(*wall) ? 0 : 1),
          .distance = QLineF(point, camera.Focus()).length()};
}

/// The walls that should have the pins, at most as many as the pool holds.
List<Ref<WallData>> WallPinPool::MostWanted() const {
  if (walls.Count() <= MOST_PINS) return walls;
  List<std::pair<Claim, Ref<WallData>>> claims;
  for (const Ref<WallData>& wall : walls) claims.emplace_back(ClaimOf(wall), wall);
  std::ranges::nth_element(claims, claims.begin() + MOST_PINS, {}, &std::pair<Claim, Ref<WallData>>::first);
  List<Ref<WallData>> wanted;
  for (int i = 0; i < MOST_PINS; ++i) wanted.push_back(claims[i].second);
  return wanted;
}

// Walls that came into view take the pins that stand furthest out of it, and live or friends' walls in view take
// those of plainer ones. A pin never goes to a wall of the same rank as its own, so that pins in view stay put.
void WallPinPool::HandOver() {
  if (walls.Count() <= pinObjects.Count()) return;
  QSet<const WallData*> pinned;
  List<std::pair<Claim, WallActivityPin*>> givers;
  for (WallActivityPin* pin : pinObjects) {
    pinned.insert(pin->Wall().Shared().get());
    givers.emplace_back(pin->Wall() ? ClaimOf(pin->Wall()) : Claim{.rank = INT_MAX}, pin);
  }
  List<std::pair<Claim, Ref<WallData>>> takers;
  for (const Ref<WallData>& wall : walls) {
    if (pinned.contains(wall.Shared().get())) continue;
    if (const Claim claim = ClaimOf(wall); claim.rank < OUT_OF_VIEW) takers.emplace_back(claim, wall);
  }
  if (takers.empty()) return;
  std::ranges::sort(takers, {}, &std::pair<Claim, Ref<WallData>>::first);
  std::ranges::sort(givers, std::greater{}, &std::pair<Claim, WallActivityPin*>::first);
  for (int i = 0; i < std::min(takers.Count(), givers.Count()) && takers[i].first.rank < givers[i].first.rank; ++i) {
    Give(givers[i].second, takers[i].second, true);
    Place(givers[i].second);
  }
}

void WallPinPool::Give(WallActivityPin* pin, const Ref<WallData>& wall, bool reinit) const {
  pin->Rect().SetParent(wall->isLandmark ? landmarksRoot : wallsRoot);
  pin->Setup(wall, reinit);
}

void WallPinPool::FollowView() {
  const MapCamera& now = map->Camera();
  const QPointF shift = now.ToView(placedFor.centre) - placedFor.Focus();
  // After a long pan the pins are placed anew, which keeps their coordinates small and the date line where it is.
  if (!IsPan(placedFor, now) || shift.manhattanLength() > now.size.width() + now.size.height()) {
    UpdatePositions();
  } else {
    wallsRoot->setPosition(shift);
    landmarksRoot->setPosition(shift);
    for (const WallActivityPin* pin : pinObjects) {
      const QQuickItem* layer = pin->Item()->parentItem();
      if (layer != wallsRoot && layer != landmarksRoot) pin->UpdatePosition(*map);
    }
  }
  HandOver();
}

void WallPinPool::UpdatePositions() {
  placedFor = map->Camera();
  wallsRoot->setPosition({});
  landmarksRoot->setPosition({});
  for (const WallActivityPin* pin : pinObjects) pin->UpdatePosition(*map);
}

// The pin's layer may stand where a pan has moved it since the pins were placed.
void WallPinPool::Place(const WallActivityPin* pin) const {
  pin->UpdatePosition(*map);
  QQuickItem* item = pin->Item();
  item->setPosition(item->position() - item->parentItem()->position());
}

QML_TYPE(WallPinPool)
#include "moc_wall_pin_pool.cpp"
