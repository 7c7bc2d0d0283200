/*
 * Welcomes a new member with pages whose content depends on the community's privacy. Setup takes
 * the record through Present first, because the title, the pages and the tiles all read it.
 */
#include "communities/join/v3_community_accept_join.h"

#include "communities/common/presets.h"
#include "communities/types/single_experience_type_controller.h"
#include "core/helpers/graphics_helper.h"
#include "core/screens/records/communities_screens.h"

void V3CommunityAcceptJoin::Setup(const Args& args) {
  Present<CommunityAcceptJoinArgs>(args);
  communityTitle->SetText(Format("You are now a member of the {0} Community!", communityData->title));
  SetupPages();
  SetupExperienceTiles();
}

void V3CommunityAcceptJoin::SetupPages() {
  GraphicsHelper::SetupExperienceIcon(Presets::All(), *communityData, {.icon = "0"}, communityPostGradient,
                                      communityPostIcon);
  // Only a hidden community keeps the page about its home; the early return also leaves the
  // experience text as it was.
  if (communityData->privacy == CommunityPrivacy::Hidden) return communityHomeIcon->Load(communityData->image);

  // The others' homes were on the map before the user joined.
  horizontalScrollSnap->RemovePage(communityHomePanel);
  experiencePageText->SetText(
      communityData->privacy == CommunityPrivacy::Private
          ? "Find, join and engage with community experiences, they now will appear on the map and in the community "
            "home."
          : "Join and engage with community experiences, they appear on the map and in the community home.");
}

void V3CommunityAcceptJoin::SetupExperienceTiles() {
  const auto& types = communityData->experienceTypes;
  // Limits the tiles to the configured number: with a maximum of 3 and five types, the first three
  // get one, and with no types none is made.
  for (int index = 0; index < std::min(types.Count(), maximumVisibleExperiences); ++index) {
    Objects::Instantiate<SingleExperienceTypeController>(experienceTemplate, experiencesContainer)
        ->Init(*types[index], *communityData, communityData->privacy != CommunityPrivacy::Public);
  }
}

QML_TYPE(V3CommunityAcceptJoin)

#include "moc_v3_community_accept_join.cpp"
