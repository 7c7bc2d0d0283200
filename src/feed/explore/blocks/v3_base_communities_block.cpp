#include "feed/explore/blocks/v3_base_communities_block.h"

#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"
#include "feed/explore/cells/v3_explore_wall_community_item.h"

namespace {
constexpr double RELOAD_DELAY = 0.2;

bool ChangesTheList(const QString& evName) {
  return evName == CommunityEvents::DATA_DELETE || evName == CommunityEvents::DATA_CHANGED ||
         evName == CommunityEvents::LEAVE_MEMBER;
}
}  // namespace

void V3BaseCommunitiesBlock::Initialize(const Args& args) {
  V3BaseBlock::Initialize(args);
  communitiesRequestManager->Init();
  communitiesRequestManager->SetOneListener(this);
}

void V3BaseCommunitiesBlock::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  V3BaseBlock::OnEvent(sender, evName, args);
  const auto tapped = args.Get<CommunityArgs>();
  if (evName == V3ExploreWallCommunityItem::EVENT_EXPLORE_COMMUNITY_CLICKED && tapped) {
    uiSystem->Open(CommunityBrowseArgs{.community = tapped->communityData, .listener = this});
  } else if (ChangesTheList(evName)) {
    StartFirstLoad();
  }
}

void V3BaseCommunitiesBlock::SetCellData(ICell* cell, int cellIndex) {
  const auto& communities = communitiesRequestManager->Data();
  auto* card = cell->As<V3ExploreWallCommunityItem>();
  if (card && communities.HasIndex(cellIndex)) card->Initialize(communities[cellIndex]);
}

void V3BaseCommunitiesBlock::ReachedScrollEnd() {
  if (!view->IsHeaderShowing()) RequestCommunitiesData(WallPostsDirection::Down);
}

void V3BaseCommunitiesBlock::RequestCommunitiesData(WallPostsDirection dir) {
  IsPullToRefresh(communitiesRequestManager, dir) ? view->SetHeaderShowing(true) : view->SetQuickLoading(true);
}

void V3BaseCommunitiesBlock::StartFirstLoad() {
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
