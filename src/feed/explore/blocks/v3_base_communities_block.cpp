/*
 * Shows communities as cards and reloads them when an opened community reports a change. Each load
 * goes through RequestCommunitiesData, where the base class sets the indicators and a subclass
 * starts the loader.
 */
#include "feed/explore/blocks/v3_base_communities_block.h"

#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"
#include "feed/explore/cells/v3_explore_wall_community_item.h"
#include "feed/feed_events.h"

namespace {
constexpr double RELOAD_DELAY = 0.2;
}  // namespace

V3BaseCommunitiesBlock::V3BaseCommunitiesBlock() {
  events.On<CommunityArgs>(ExploreEvents::COMMUNITY_CLICKED, [this](const CommunityArgs& tapped) {
    // Being the listener brings the community events bound below back to this block.
    uiSystem->Open(CommunityBrowseArgs{.community = tapped.communityData, .listener = this});
  });
  // These change the list.
  for (const char* name :
       {CommunityEvents::DATA_DELETE, CommunityEvents::DATA_CHANGED, CommunityEvents::LEAVE_MEMBER}) {
    events.On(name, [this] { StartFirstLoad(); });
  }
}

void V3BaseCommunitiesBlock::Initialize(const Args& args) {
  V3BaseBlock::Initialize(args);
  communitiesRequestManager->Init();
  communitiesRequestManager->SetOneListener(this);
}

void V3BaseCommunitiesBlock::SetCellData(ICell* cell, int cellIndex) {
  const auto& communities = communitiesRequestManager->Data();
  auto* card = cell->As<V3ExploreWallCommunityItem>();
  // Reset empties the loader before the list, so an index can briefly have no community behind it.
  if (card && communities.HasIndex(cellIndex)) card->Initialize(communities[cellIndex]);
}

void V3BaseCommunitiesBlock::ReachedScrollEnd() {
  // While the header row shows, a pull to refresh is running, and reaching the end must not start
  // a second request.
  if (!view->IsHeaderShowing()) RequestCommunitiesData(WallPostsDirection::Down);
}

void V3BaseCommunitiesBlock::RequestCommunitiesData(WallPostsDirection dir) {
  // Only one of the two indicators is switched on, unlike in PostsBlock, where a pull shows both.
  IsPullToRefresh(communitiesRequestManager, dir) ? view->SetHeaderShowing(true) : view->SetQuickLoading(true);
}

void V3BaseCommunitiesBlock::StartFirstLoad() {
  // The old list stays visible during the delay, because the skeleton appears only with the reset
  // inside it.
  After(RELOAD_DELAY, [this] {
    Reset(communitiesRequestManager);
    view->SetHeaderShowing(false);
    RequestCommunitiesData(WallPostsDirection::Down);
  });
}

void V3CommunityUserMenuBlock::RequestCommunitiesData(WallPostsDirection dir) {
  V3BaseCommunitiesBlock::RequestCommunitiesData(dir);
  communitiesRequestManager->RequestUserCommunityData(dir);
}

QML_TYPE(V3CommunityUserMenuBlock)

#include "moc_v3_base_communities_block.cpp"
