/*
 * Shows a picked member and reports a click on remove, leaving it to the listener to undo the
 * choice and take the chip away.
 */
#pragma once

#include "core/events/community_events.h"
#include "core/events/custom_event.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// The chip of a member who was picked for a circle.
class V3CommunityCircleAddedMembersController : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, name)
  FIELD(UrlImage*, avatar)

 public:
  // Must run before a removal can be reported, since the event carries the member stored here.
  void Init(const Ref<CommunityMemberData>& member);
  Q_INVOKABLE void OnRemoveClicked() {
    SendEvent(CommunityEvents::REMOVE_CIRCLE_MEMBER, RemoveCircleMemberArgs{memberData});
  }

 private:
  Ref<CommunityMemberData> memberData;
};
