#pragma once

#include "communities/members/members.h"
#include "core/events/custom_event.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// The member whose chip was removed.
struct RemoveCircleMemberArgs {
  Ref<CommunityMemberData> communityMemberData;
};

/// The chip of a member who was picked for a circle.
class V3CommunityCircleAddedMembersController : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, name)
  FIELD(UrlImage*, avatar)

 public:
  static constexpr char REMOVE_CIRCLE_MEMBER[] = "EVENT_REMOVE_CIRCLE_MEMBER";

  void Init(const Ref<CommunityMemberData>& member);
  Q_INVOKABLE void OnRemoveClicked() { SendEvent(REMOVE_CIRCLE_MEMBER, RemoveCircleMemberArgs{memberData}); }

 private:
  Ref<CommunityMemberData> memberData;
};
