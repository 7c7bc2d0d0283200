#pragma once

#include "core/data/post_data.h"
#include "core/data/user_data.h"
#include "engine/json/json_value.h"

/// Opens the card that invites people with this profile; nothing for one that has not loaded yet.
void ShareProfile(const Ref<UserProfileData>& profile);
/// What the usage event of that share tells, none for a profile that has not loaded.
std::optional<JsonValue::Object> ProfileShareEvent(const Ref<UserProfileData>& profile);
/// The same for sharing a post.
std::optional<JsonValue::Object> PostShareEvent(const Ref<PostData>& post);
