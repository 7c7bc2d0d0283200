/*
 * Puts a pin in the community's colour at its home point, and a press opens that community's
 * screen.
 */
#include "map/pins/user_community_pin.h"

#include "core/helpers/graphics_helper.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"
#include "core/screens/ui_system.h"

void UserCommunityPin::Setup(Ref<CommunityData> data) {
  isAppeared = false;
  communityData = data;
  location = data->homeGeoPoint->ToLatLongAltitude();
  pinRawImage->Load(data->image);
  // The colour comes without its hash sign, so "ff8800" is passed on as "#ff8800".
  borderImage->SetColor(GraphicsHelper::ColorFromHTML("#" + data->color));
  AppearAnimation();
  OnUpdate();
}

void UserCommunityPin::OnPressCommunityPin() {
  Inject<IUISystem>()->Open(CommunityBrowseArgs{.community = communityData});
}

QML_TYPE(UserCommunityPin)
#include "moc_user_community_pin.cpp"
