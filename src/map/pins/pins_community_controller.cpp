#include "map/pins/pins_community_controller.h"

#include "core/map/wrld_map_helper.h"

void PinsCommunityController::OnCreated() {
  communitiesProxy->OnMyCommunitiesChanged.Subscribe(this, [this] { RefreshListContents(true); });
}

void PinsCommunityController::Initialize(QQuickItem* pinRoot) {
  if (!root) root = pinRoot;
}

void PinsCommunityController::RefreshListContents(bool resetShown) {
  if (resetShown) {
    for (UserCommunityPin* pin : userCommunityPinList) pin->SetActive(false);
  }
  for (const auto& community : AdministeredByDistance()) {
    if (UserCommunityPin* pin = PinFor(community->communityId, resetShown)) {
      pin->SetActive(true);
      pin->Setup(community);
    }
  }
}

List<Ref<CommunityData>> PinsCommunityController::AdministeredByDistance() const {
  auto communities = communitiesProxy->MyCommunities();
  communities.RemoveIf([](const auto& each) { return !each || !each->isCurrentUserAdmin || !each->homeGeoPoint; });
  std::ranges::stable_sort(communities, {}, [centre = WrldMapHelper::CurrentLocation()](const auto& each) {
    return std::hypot(each->homeGeoPoint->latitude - centre.GetLatitude(),
                      each->homeGeoPoint->longitude - centre.GetLongitude());
  });
  communities.resize(std::min(communities.Count(), PooledCommunityPinLimit));
  return communities;
}

// The pool grows as communities need pins, up to its limit: making its pins took a fifth of the first frame, and most
// users administer no community. A pin that was never used goes before any other, so until the pool is full a
// community without a pin gets a new one.
UserCommunityPin* PinsCommunityController::PinFor(const QString& id, bool resetShown) {
  const auto isOwn = [&](UserCommunityPin* pin) { return pin->Community() && pin->Community()->communityId == id; };
  if (UserCommunityPin* own = userCommunityPinList.Find(isOwn)) {
    return resetShown || !Objects::IsActiveSelf(own->Item()) ? own : nullptr;
  }
  if (root && userCommunityPinList.Count() < PooledCommunityPinLimit) {
    // Below the pins that the overlay got after the pool was set up, such as the user's position.
    auto* pin = Objects::Instantiate<UserCommunityPin>(userCommunityPinTemplate, root);
    RectTransform(pin->Item()).SetSiblingIndex(userCommunityPinList.Count());
    return userCommunityPinList.emplace_back(pin);
  }
  return FindFurthestPinFromScreen();
}

UserCommunityPin* PinsCommunityController::FindFurthestPinFromScreen() const {
  UserCommunityPin* furthest = nullptr;
  double greatest = 0;
  for (UserCommunityPin* pin : userCommunityPinList) {
    const double distance = QLineF(Screen::Bounds().center(), pin->Item()->position()).length();
    if (distance <= greatest) continue;
    greatest = distance;
    furthest = pin;
  }
  return furthest;
}

QML_TYPE(PinsCommunityController)
#include "moc_pins_community_controller.cpp"
