#include "map/pins/pins_community_controller.h"

#include "core/map/wrld_map_helper.h"

void PinsCommunityController::OnCreated() {
  communitiesProxy->OnMyCommunitiesChanged.Subscribe(this, [this] { RefreshListContents(true); });
}

void PinsCommunityController::Initialize(QQuickItem* pinRoot) {
  while (userCommunityPinList.Count() < PooledCommunityPinLimit) {
    auto* pin = Objects::Instantiate<UserCommunityPin>(userCommunityPinTemplate, pinRoot);
    pin->SetActive(false);
    userCommunityPinList.push_back(pin);
  }
}

void PinsCommunityController::RefreshListContents(bool resetShown) {
  if (resetShown) {
    for (UserCommunityPin* pin : userCommunityPinList) pin->SetActive(false);
  }
  for (const auto& community : AdministeredByDistance()) {
    if (UserCommunityPin* pin = FindFurthestPinFromScreen(community->communityId, resetShown)) {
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

UserCommunityPin* PinsCommunityController::FindFurthestPinFromScreen(const QString& id, bool resetShown) const {
  UserCommunityPin* furthest = nullptr;
  double greatest = 0;
  for (UserCommunityPin* pin : userCommunityPinList) {
    if (pin->Community() && pin->Community()->communityId == id) {
      return resetShown || !Objects::IsActiveSelf(pin->Item()) ? pin : nullptr;
    }
    // A pin that was never used goes before any other.
    const double distance = pin->Community() ? QLineF(Screen::Bounds().center(), pin->Item()->position()).length()
                                             : std::numeric_limits<double>::max();
    if (distance <= greatest) continue;
    greatest = distance;
    furthest = pin;
  }
  return furthest;
}

QML_TYPE(PinsCommunityController)
#include "moc_pins_community_controller.cpp"
