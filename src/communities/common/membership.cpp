/*
 * Keeps join requests in the local settings and the user's community list in step with the server.
 */
#include "communities/common/membership.h"

#include "core/profile/communities_proxy.h"
#include "core/storage/user_settings.h"

bool Membership::HasAskedToJoin(const CommunityData& community) {
  return LocalStorage::Read<UserSettings>().CommunityJoinRequestsList.Contains(community.communityId);
}

void Membership::SetAskedToJoin(const CommunityData& community, bool asked) {
  // Leaves early when nothing changes, so the same identifier is not added twice.
  if (HasAskedToJoin(community) == asked) return;
  auto settings = LocalStorage::Read<UserSettings>();
  if (asked) {
    settings.CommunityJoinRequestsList.push_back(community.communityId);
  } else {
    settings.CommunityJoinRequestsList.Remove(community.communityId);
  }
  settings.Save();
}

Async<bool> Membership::Enter(Ref<CommunityData> community) {
  const Inject<CommunitiesProxy> communities;
  if (!co_await communities->RequestMyCommunities()) co_return false;
  // The flag is set and the community put in only after the reload has succeeded; on failure the
  // record stays untouched.
  community->isCurrentUserMember = true;
  communities->LoadIntoMyCommunities(community);
  co_return true;
}

Task Membership::Exit(Ref<CommunityData> community) {
  const Inject<CommunitiesProxy> communities;
  if (co_await communities->RequestMyCommunities()) communities->LoadRemoveFromMyCommunities(community);
}
