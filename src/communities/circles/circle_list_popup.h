#pragma once

#include "communities/common/community_popup.h"
#include "communities/members/members.h"

/// The base of the screens that list a community's circles and open them.
class CircleListPopup : public CommunityPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, getCommunityMembersRequest)
  FIELD(PathItemAsset*, getCommunityMembersCircleRequest)
  FIELD(PathItemAsset*, getCircleMembersRequest)

 protected:
  using Circles = List<Ref<CommunityCircleData>>;

  RequestPromise<Members> RequestMembers() const { return Here(Get(getCommunityMembersRequest)).As<Members>(); }
  RequestPromise<Circles> RequestCircles() const { return Here(Get(getCommunityMembersCircleRequest)).As<Circles>(); }
  /// Fetches the circle's members and shows them. A screen that is a listener hears of changes there.
  Task OpenCircle(Ref<CommunityCircleData> circle, bool editMode);

  Members communityMembers;
};
