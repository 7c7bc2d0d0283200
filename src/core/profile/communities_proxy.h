#pragma once

#include "core/data/community_data.h"
#include "core/rest/request_proxy.h"

/// Keeps the list of the user's communities and fetches single ones.
class CommunitiesProxy : public RequestProxy {
  Q_OBJECT
  FIELD(PathItemAsset*, communityRequest)
  FIELD(PathItemAsset*, myCommunityRequest)

 public:
  using Communities = List<Ref<CommunityData>>;

  const Communities& MyCommunities() const { return myCommunities; }
  Event<> OnMyCommunitiesChanged;

  RequestPromise<Communities> RequestMyCommunities();
  /// Takes the id of the community or of its home wall.
  RequestPromise<Ref<CommunityData>> RequestCommunityData(const QString& communityId);

  // Local changes, for the screens that have made them on the server.
  void LoadIntoMyCommunities(Ref<CommunityData> communityData);
  void LoadReplaceMyCommunities(const QString& id, Ref<CommunityData> communityData);
  void LoadRemoveFromMyCommunities(const Ref<CommunityData>& communityData);

 private:
  void OnStarted() override;
  int IndexOf(const QString& communityId) const;
  void Replace(Communities communities);

  Communities myCommunities;
  /// Tells a reply for the user who has left from one for the present user.
  int logouts = 0;
};
