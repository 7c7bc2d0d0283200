/*
 * Fills the chip with the member's name and picture and keeps the member for the removal event.
 */
#include "communities/circles/v3_community_circle_added_members_controller.h"

void V3CommunityCircleAddedMembersController::Init(const Ref<CommunityMemberData>& member) {
  memberData = member;
  name->SetText(member->userName);
  avatar->Load(member->profilePicture);
}

QML_TYPE(V3CommunityCircleAddedMembersController)

#include "moc_v3_community_circle_added_members_controller.cpp"
