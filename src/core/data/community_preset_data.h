#pragma once

#include "core/data/community_data.h"

/// The colours, icons and suggestions that the content offers to communities.
struct CommunityPresetData {
  /// HTML colour texts, as in "#0094DA".
  List<QString> communityColors;
  /// Sprite names; an experience type's `icon` is an index into them.
  List<QString> experienceIcons;
  List<Ref<SuggestedCommunityData>> suggestedCommunityData;

  RECORD(CommunityPresetData, communityColors, experienceIcons, suggestedCommunityData)
};
