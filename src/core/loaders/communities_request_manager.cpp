/*
 * Filters pages of communities and merges them into the list by id. The list of the request asset
 * and the user's own list arrive by different requests but share `OnDataReceived` and `AddData`.
 * The location variant narrows the page first and leaves the rest to the base class.
 */
#include "core/loaders/communities_request_manager.h"

#include "core/profile/communities_proxy.h"
#include "core/session/user_auth.h"

void CommunitiesRequestManager::RequestUserCommunityData(WallPostsDirection direction) {
  // The reset also makes the check below pass, even where pulling to refresh is turned off.
  if (direction == WallPostsDirection::Up) ResetData();
  if (!CanRequestData(direction)) return OnFailedToReceiveData(direction, RequestFailureType::NoData);
  Inject<CommunitiesProxy>()->RequestMyCommunities().Then(this, [this, direction](const auto& reply) {
    reply ? OnDataReceived(*reply, direction, nullptr)
          : OnFailedToReceiveData(direction, RequestFailureType::RequestFailed);
  });
}

PathItemAsset* CommunitiesRequestManager::CurrentRequest() const {
  return Inject<IUserAuthSystem>()->IsAnonymous() ? publicCommunitiesRequest : getUserPostsRequest;
}

bool CommunitiesRequestManager::AddData(WallPostsDirection direction, const Page& page, const Ref<WallData>&) {
  // A copy, since the page is const and may still be handed to the caller's `onReceive`.
  Items communities = page;
  communities.RemoveIf([](const auto& community) { return !community || community->deleted; });
  return Merge(direction, std::move(communities), &CommunityData::communityId);
}

bool LocationCommunitiesRequestManager::AddData(WallPostsDirection direction, const Page& page,
                                                const Ref<WallData>& wall) {
  Items communities = page;
  // Without a requesting wall the page passes unfiltered.
  if (wall)
    communities.RemoveIf([&](const auto& community) { return !community || community->communityHomeId != wall->id; });
  return CommunitiesRequestManager::AddData(direction, communities, wall);
}

QML_TYPE(CommunitiesRequestManager)
QML_TYPE(LocationCommunitiesRequestManager)
#include "moc_communities_request_manager.cpp"
