/*
 * Fills a tile from one experience type: a single helper call sets up the gradient and the icon
 * and returns the colour for the title, so all three follow the same community and type.
 */
#include "communities/types/single_experience_type_controller.h"

#include "communities/common/presets.h"
#include "core/helpers/graphics_helper.h"

void SingleExperienceTypeController::Init(const ExperienceTypeData& type, const CommunityData& community,
                                          bool showNewBanner) {
  experienceTypeTitle->SetText(type.title);
  experienceTypeTitle->SetColor(
      GraphicsHelper::SetupExperienceIcon(Presets::All(), community, type, experienceTypeGradient, experienceTypeIcon));
  Objects::SetActive(newBanner, showNewBanner);
}

QML_TYPE(SingleExperienceTypeController)

#include "moc_single_experience_type_controller.cpp"
