#pragma once

#include "core/data/community_data.h"
#include "core/helpers/popup_paths.h"

/// "Posts/V3CreatePostAtPositionPopUp": a post, an experience or a chat pin at the map point under its pin. Opened with
/// nothing it starts an ordinary post.
struct CreatePostAtPositionArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CREATE_POST_AT_POSITION;

  /// Creates a chat pin with friends in place of a post.
  bool creatingChat = false;
  /// An experience of this community, of this type when there is one.
  Ref<CommunityData> community;
  Ref<ExperienceTypeData> experienceType;
};
