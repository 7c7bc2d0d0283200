/*
 * Opens the sharing card for a profile and builds the usage data for profile and post shares.
 */
#include "ui/share/share_profile.h"

#include "core/helpers/constants.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/ui_system.h"
#include "engine/scene/container.h"

void ShareProfile(const Ref<UserProfileData>& profile) {
  if (profile) Inject<IUISystem>()->Open(ProfileShareArgs{profile});
}

std::optional<JsonValue::Object> ProfileShareEvent(const Ref<UserProfileData>& profile) {
  // No value, rather than an empty object, lets the caller tell that there is nothing to report.
  if (!profile) return std::nullopt;
  return JsonValue::Object{{"ShareType", "Profile"}, {"ProfileId", profile->id}};
}

std::optional<JsonValue::Object> PostShareEvent(const Ref<PostData>& post) {
  if (!post) return std::nullopt;
  return JsonValue::Object{{"ShareType", "Post"}, {"PostId", post->postId}};
}
