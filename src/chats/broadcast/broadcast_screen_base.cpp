#include "chats/broadcast/broadcast_screen_base.h"

#include "core/helpers/popup_paths.h"
#include "core/helpers/text_helper.h"
#include "core/map/map_navigation.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"
#include "engine/text/format.h"

void BroadcastScreenBase::Setup(const Args& args) {
  wallData = args.Record<SimpleWallData>(0);
  location = args.Get<LatLongAltitude>(1).value_or(LatLongAltitude());
  postData = args.Record<PostData>(2);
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
         Inject<IUISystem>()->ShowPopup(Constants::POPUP_NAME_WALLPANEL_V2, true, {id, true});
       }});
}

#include "moc_broadcast_screen_base.cpp"
