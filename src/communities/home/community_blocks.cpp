/*
 * Fills two post lists of one community through requests against its home wall: a grid of
 * experiences and a list of ordinary posts. InitializeFor stores the wall and the community before
 * it calls Initialize, because RequestPostsData dereferences the community. The grid also listens
 * for a change of type and then starts its requests over, while the wall list has no filter.
 */
#include "communities/home/community_blocks.h"

#include "core/events/community_events.h"

namespace {

RequestParameters PageOf(const CommunityData& community, WallPostsDirection dir, PostCategoryType category) {
  return {{"wallId", community.communityHomeId}, {"direction", ToText(dir)}, {"category", ToText(category)}};
}

}  // namespace

void V3CommunityBrowseExperiencesBlock::InitializeFor(Ref<WallData> homeWall, Ref<CommunityData> community,
                                                      const Ref<ExperienceTypeData>& type,
                                                      ICustomEventSender* typeSender) {
  wallData = std::move(homeWall);
  communityData = std::move(community);
  // Null stands for all experiences, so a default type is not stored.
  if (type && !type->isDefault) experienceTypeData = type;
  if (typeSender) typeSender->SetOneListener(this);
  Initialize({});
}

EventTable V3CommunityBrowseExperiencesBlock::Events() {
  EventTable events;
  events.On<ExperienceTypeEventArgs>(
      CommunityEvents::EXPERIENCE_TYPE_CHANGED, [this](const ExperienceTypeEventArgs& chosen) {
        // exchange returns the previous type, so the posts are requested anew only if the choice
        // differs from it.
        if (std::exchange(experienceTypeData, chosen.experienceTypeData) != chosen.experienceTypeData)
          StartPostsRequest();
      });
  return events;
}

void V3CommunityBrowseExperiencesBlock::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  // Events that the table does not handle go on to the base block.
  if (!events.Handle(sender, evName, args)) V3BaseGridPostsBlock::OnEvent(sender, evName, args);
}

void V3CommunityBrowseExperiencesBlock::RequestPostsData(WallPostsDirection dir) {
  V3BaseGridPostsBlock::RequestPostsData(dir);
  ShowDescription();
  RequestParameters parameters = PageOf(*communityData, dir, PostCategoryType::Community);
  // With no type chosen the parameter is left out, and the request covers the whole category.
  if (experienceTypeData) parameters["experienceTypeId"] = PercentEncode(experienceTypeData->communityExperienceTypeId);
  postsRequestManager->RequestData(parameters, dir, {}, {}, wallData);
}

void V3CommunityBrowseExperiencesBlock::SetThumbnailData(V3BaseGridPost* cell, int cellIndex) {
  cell->Initialize(Posts()[cellIndex], experienceTypeData, communityData);
}

void V3CommunityBrowseExperiencesBlock::ShowDescription() {
  const bool described = experienceTypeData && !experienceTypeData->description.isEmpty();
  Objects::SetActive(experiencePanel, described);
  // Without this return a null type would be dereferenced below.
  if (!described) return;
  experienceTitle->SetText(experienceTypeData->title);
  experienceDescription->SetText(experienceTypeData->description);
}

void V3CommunityBrowseWallBlock::InitializeFor(Ref<WallData> homeWall, Ref<CommunityData> community) {
  wallData = std::move(homeWall);
  communityData = std::move(community);
  Initialize({});
}

void V3CommunityBrowseWallBlock::RequestPostsData(WallPostsDirection dir) {
  V3BaseWallPostsBlock::RequestPostsData(dir);
  postsRequestManager->RequestData(PageOf(*communityData, dir, PostCategoryType::None), dir, {}, {}, wallData);
}

QML_TYPE(V3CommunityBrowseExperiencesBlock)
QML_TYPE(V3CommunityBrowseWallBlock)

#include "moc_community_blocks.cpp"
