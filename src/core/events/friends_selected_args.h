#pragma once

#include "core/data/user_data.h"

/// What the chat member picker hands back: the friends in the order in which they were ticked.
struct FriendsSelectedArgs {
  static constexpr char EVENT_ON_FINISH_INVITES[] = "FinishInvites";

  List<Ref<UserProfileData>> friends;
};
