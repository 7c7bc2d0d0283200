#include "core/profile/communities_proxy.h"

#include "core/session/user_auth.h"

void CommunitiesProxy::OnStarted() {
  Inject<IUserAuthSystem>()->OnLoggedOut.Subscribe(this, [this] {
    ++logouts;
    Replace({});
  });
}

RequestPromise<CommunitiesProxy::Communities> CommunitiesProxy::RequestMyCommunities() {
  return RequestAsync<Communities>(myCommunityRequest).Then(this, [this, before = logouts](const auto& reply) {
    if (reply && logouts == before) Replace(*reply);
  });
}

RequestPromise<Ref<CommunityData>> CommunitiesProxy::RequestCommunityData(const QString& communityId) {
  return RequestAsync<CommunityData>(communityRequest, {{"wallId", communityId}});
}

void CommunitiesProxy::LoadIntoMyCommunities(Ref<CommunityData> communityData) {
  if (IndexOf(communityData->communityId) >= 0) return;
  myCommunities.push_back(std::move(communityData));
  OnMyCommunitiesChanged.Raise();
}

void CommunitiesProxy::LoadReplaceMyCommunities(const QString& id, Ref<CommunityData> communityData) {
  const int index = IndexOf(id);
  if (index < 0) return;
  myCommunities[index] = std::move(communityData);
  OnMyCommunitiesChanged.Raise();
}

void CommunitiesProxy::LoadRemoveFromMyCommunities(const Ref<CommunityData>& communityData) {
  if (const int index = IndexOf(communityData->communityId); index >= 0) myCommunities.RemoveAt(index);
  OnMyCommunitiesChanged.Raise();
}

int CommunitiesProxy::IndexOf(const QString& communityId) const {
  return myCommunities.FindIndex([&](const auto& community) { return community->communityId == communityId; });
}

void CommunitiesProxy::Replace(Communities communities) {
  myCommunities = std::move(communities);
  myCommunities.Remove(nullptr);
  OnMyCommunitiesChanged.Raise();
}

QML_TYPE(CommunitiesProxy)
#include "moc_communities_proxy.cpp"
