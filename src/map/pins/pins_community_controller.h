#pragma once

#include "core/profile/communities_proxy.h"
#include "map/pins/user_community_pin.h"

/// Hands a pool of at most eight pins to the administered communities that are nearest to the map's centre.
class PinsCommunityController : public Component {
  Q_OBJECT
  FIELD(QQmlComponent*, userCommunityPinTemplate)

 public:
  static constexpr int PooledCommunityPinLimit = 8;

  /// Where the pool's pins go; only the first call counts.
  void Initialize(QQuickItem* pinRoot);
  /// Without `resetShown` a community that has a pin is left as it is.
  void RefreshListContents(bool resetShown);

 protected:
  void OnCreated() override;

 private:
  List<Ref<CommunityData>> AdministeredByDistance() const;
  /// The pin that `id` has, or one for it; none when its pin is shown and stays.
  UserCommunityPin* PinFor(const QString& id, bool resetShown);
  UserCommunityPin* FindFurthestPinFromScreen() const;

  Inject<CommunitiesProxy> communitiesProxy;
  QQuickItem* root = nullptr;
  List<UserCommunityPin*> userCommunityPinList;
};
