#pragma once

#include "core/loaders/communities_request_manager.h"
#include "feed/explore/blocks/v3_base_block.h"

/// Communities as cards. A tap opens the community's home, and the list reloads when that reports a change.
class V3BaseCommunitiesBlock : public V3BaseBlock {
  Q_OBJECT
  FIELD(CommunitiesRequestManager*, communitiesRequestManager)

 public:
  V3BaseCommunitiesBlock();
  void Initialize(const Args& args) override;

  int ItemsCount() const override { return communitiesRequestManager->Data().Count(); }
  double GetCellSize(int) const override { return 315; }
  void SetCellData(ICell* cell, int cellIndex) override;
  void PullToRefresh() override { RequestCommunitiesData(WallPostsDirection::Up); }
  void ReachedScrollEnd() override;

 protected:
  /// Shows that a request runs. An override calls this first, and then gives the loader its parameters.
  virtual void RequestCommunitiesData(WallPostsDirection dir);

 private:
  void StartFirstLoad() override;
  QString FailureMessage() const override { return "Cannot get communities data"; }
};

/// The user's own communities.
class V3CommunityUserMenuBlock : public V3BaseCommunitiesBlock {
  Q_OBJECT

  void RequestCommunitiesData(WallPostsDirection dir) override;
};
