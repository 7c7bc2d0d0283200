#include "communities/home/community_blocks.h"

#include "core/events/community_events.h"

namespace {

RequestParameters PageOf(const CommunityData& community, WallPostsDirection dir, PostCategoryType category) {
  return {{"wallId", community.communityHomeId}, {"direction", ToText(dir)}, {"category", ToText(category)}};
}

}  // namespace

void V3CommunityBrowseExperiencesBlock::Initialize(const Args& args) {
  wallData = args.Record<WallData>(0);
  communityData = args.Record<CommunityData>(1);
  if (const auto type = args.Record<ExperienceTypeData>(2); type && !type->isDefault) experienceTypeData = type;
  if (auto* sender = args.Object<ICustomEventSender>(3)) sender->SetOneListener(this);
  V3BaseGridPostsBlock::Initialize(args);
}

void V3CommunityBrowseExperiencesBlock::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  V3BaseGridPostsBlock::OnEvent(sender, evName, args);
  if (evName != CommunityEvents::EXPERIENCE_TYPE_CHANGED) return;
  const auto type = args.Get<ExperienceTypeEventArgs>().value().experienceTypeData;
  if (std::exchange(experienceTypeData, type) != type) StartPostsRequest();
}

void V3CommunityBrowseExperiencesBlock::RequestPostsData(WallPostsDirection dir) {
  V3BaseGridPostsBlock::RequestPostsData(dir);
  ShowDescription();
  RequestParameters parameters = PageOf(*communityData, dir, PostCategoryType::Community);
  if (experienceTypeData) parameters["experienceTypeId"] = PercentEncode(experienceTypeData->communityExperienceTypeId);
  postsRequestManager->RequestData(parameters, dir, {}, {}, wallData);
}

void V3CommunityBrowseExperiencesBlock::SetThumbnailData(V3BaseGridPost* cell, int cellIndex) {
  cell->Initialize(Posts()[cellIndex], experienceTypeData, communityData);
}

void V3CommunityBrowseExperiencesBlock::ShowDescription() {
  const bool described = experienceTypeData && !experienceTypeData->description.isEmpty();
  Objects::SetActive(experiencePanel, described);
  if (!described) return;
  experienceTitle->SetText(experienceTypeData->title);
  experienceDescription->SetText(experienceTypeData->description);
}

void V3CommunityBrowseWallBlock::Initialize(const Args& args) {
  wallData = args.Record<WallData>(0);
  communityData = args.Record<CommunityData>(1);
  V3BaseWallPostsBlock::Initialize(args);
}

void V3CommunityBrowseWallBlock::RequestPostsData(WallPostsDirection dir) {
  V3BaseWallPostsBlock::RequestPostsData(dir);
  postsRequestManager->RequestData(PageOf(*communityData, dir, PostCategoryType::None), dir, {}, {}, wallData);
}

QML_TYPE(V3CommunityBrowseExperiencesBlock)
QML_TYPE(V3CommunityBrowseWallBlock)

#include "moc_community_blocks.cpp"
