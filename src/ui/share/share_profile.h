#pragma once

#include "core/data/user_data.h"

/// Opens the card that invites people with this profile; nothing for one that has not loaded yet.
void ShareProfile(const Ref<UserProfileData>& profile);
