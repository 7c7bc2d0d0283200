/*
 * Fills the labels that a broadcast and its summary have in common, and offers the ways out to the
 * host's profile and to the map. The wall, the user and the post may each be absent, and each use
 * here tests for that.
 */
#include "chats/broadcast/broadcast_screen_base.h"

#include "core/helpers/popup_paths.h"
#include "core/helpers/text_helper.h"
#include "core/map/map_navigation.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/records/walls_screens.h"
#include "engine/text/format.h"

void BroadcastScreenBase::SetupSubject(const BroadcastSubject& subject) {
  wallData = subject.wall;
  location = subject.position;
  postData = subject.livePost;
  // A new broadcast has no post yet, so the host is the signed-in user.
  userData = postData ? postData->userInfo : Ref<UserProfileData>(Inject<IUserProfile>()->UserInfo());

  if (postData) titleText->SetText(postData->text);
  if (wallData && !wallData->name.isEmpty()) locationText->SetText(TextHelper::GetWallShortName(wallData->name));
  if (!userData) return;
  nameText->SetText(userData->name);
  profileIcon->Load(userData->profilePicture);
}

QString BroadcastScreenBase::WallId() const { return wallData ? wallData->id : EMPTY_GUID; }

void BroadcastScreenBase::OpenHostProfile() {
  if (userData) uiSystem->Open(UserProfileArgs{userData->id}, true);
}

void BroadcastScreenBase::ShowWallOnMap() {
  if (!wallData || !wallData->indicatorPosition) return;
  uiSystem->CloseAllOpenedPopupsExceptHome(true, false);
  MapNavigation::ShowPlace(
      {.position = wallData->indicatorPosition->ToLatLong(), .wallId = wallData->id, .afterPause = [id = wallData->id] {
         // Runs after the popups were closed, so it captures a copy of the id and not this popup.
         Inject<IUISystem>()->Open(WallPanelArgs{.wallId = id, .searched = true}, true);
       }});
}

#include "moc_broadcast_screen_base.cpp"
