#pragma once

#include "core/data/community_data.h"
#include "engine/widgets/panel.h"
#include "map/pins/dynamic_location_pin.h"

/// Marks the home of a community that the user administers, and opens it.
class UserCommunityPin : public DynamicLocationPin {
  Q_OBJECT
  FIELD(Panel*, borderImage)

 public:
  void Setup(Ref<CommunityData> data);
  const Ref<CommunityData>& Community() const { return communityData; }
  Q_INVOKABLE void OnPressCommunityPin();

 private:
  Ref<CommunityData> communityData;
};
