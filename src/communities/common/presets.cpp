/*
 * Looks up presets through the user profile.
 */
#include "communities/common/presets.h"

#include "core/profile/i_user_profile.h"
#include "engine/scene/container.h"

const CommunityPresetData& Presets::All() { return Inject<IUserProfile>()->GetCommunityPresets(); }

int Presets::IconIndex(const ExperienceTypeData& type) {
  // Unreadable text converts to 0, and "7" in a list of 5 icons also becomes 0.
  const int index = type.icon.toInt();
  return All().experienceIcons.HasIndex(index) ? index : 0;
}

QString Presets::IconOf(const ExperienceTypeData& type) { return All().experienceIcons[IconIndex(type)]; }
