/*
 * Fills a community's card from its data, which it keeps for a later tap.
 */
#include "feed/explore/cells/v3_explore_wall_community_item.h"

#include "core/helpers/graphics_helper.h"

void V3ExploreWallCommunityItem::Initialize(Ref<CommunityData> community) {
  communityData = community;
  communityTitle->SetText(community->title);
  communityDescription->SetText(community->description);
  communityAddress->SetText(community->homeAddress);
  // The colour is stored without its hash sign, so "ff8800" becomes "#ff8800".
  communityColor->SetColor(GraphicsHelper::ColorFromHTML("#" + community->color));
  communityIcon->Load(community->image);
}

QML_TYPE(V3ExploreWallCommunityItem)

#include "moc_v3_explore_wall_community_item.cpp"
