#include "ui/share/share_profile.h"

#include "core/helpers/constants.h"
#include "core/screens/ui_system.h"
#include "core/tracking/events_tracking_system.h"
#include "engine/scene/container.h"

void ShareProfile(const Ref<UserProfileData>& profile) {
  if (!profile) return;
  Inject<IEventsTrackingSystem>()->TrackEvent(Constants::TRACK_EVENT_NAME_CLICKED_SHARE,
                                              {{"ShareType", "Profile"}, {"ProfileId", profile->id}});
  Inject<IUISystem>()->ShowPopup(Constants::POPUP_NAME_USER_PROFILE_SHARE, false, {profile});
}
