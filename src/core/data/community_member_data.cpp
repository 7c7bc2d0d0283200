/*
 * Copies a join request into a member record, and a circle into a request body.
 */
#include "core/data/community_member_data.h"

Ref<CommunityMemberData> CommunityPendingMemberData::ToCommunityMemberData(const QString& invitedBy) const {
  // `notification` is not set and stays empty.
  return MakeRef(CommunityMemberData{.userId = userId,
                                     .invitedBy = invitedBy,
                                     .memberType = "DefaultUser",
                                     .userName = userName,
                                     .profilePicture = userProfilePicture,
                                     .handle = handle});
}

CommunityCircleRequestData::CommunityCircleRequestData(const CommunityCircleData& circle)
    : title(circle.title), description(circle.description), icon(circle.icon), circlePrivacy(circle.circlePrivacy) {
  // The body carries user ids, not whole members; every entry must be non-null because it is
  // dereferenced here.
  for (const auto& member : circle.members) members.push_back(member->userId);
}
