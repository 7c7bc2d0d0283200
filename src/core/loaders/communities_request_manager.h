#pragma once

#include "core/data/community_data.h"
#include "core/loaders/data_request_manager.h"

/// The loader of communities, which come as one page. A guest gets the public list.
class CommunitiesRequestManager : public DataRequestManager<CommunityData, List<Ref<CommunityData>>> {
  Q_OBJECT
  FIELD(PathItemAsset*, publicCommunitiesRequest)

 public:
  /// Loads the user's own communities instead of the list of the request asset.
  void RequestUserCommunityData(WallPostsDirection direction);

 protected:
  PathItemAsset* CurrentRequest() const override;
  bool HasData(const Page& page) const override { return !page.empty(); }
  void SaveContinuationData(const Page&, WallPostsDirection) override { hasMoreDataAtEnd = false; }
  bool AddData(WallPostsDirection direction, const Page& page, const Ref<WallData>& requestingWallData) override;
};

/// Keeps only the communities whose home is the requesting wall.
class LocationCommunitiesRequestManager : public CommunitiesRequestManager {
  Q_OBJECT

 protected:
  bool AddData(WallPostsDirection direction, const Page& page, const Ref<WallData>& requestingWallData) override;
};
