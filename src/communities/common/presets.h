#pragma once

#include "core/data/community_preset_data.h"

/// The ready-made colours, icons and suggestions.
namespace Presets {

const CommunityPresetData& All();
/// The position of a type's icon; 0 for a number that is unreadable or outside the list.
int IconIndex(const ExperienceTypeData& type);
QString IconOf(const ExperienceTypeData& type);

}  // namespace Presets
