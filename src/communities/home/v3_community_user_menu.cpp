#include "communities/home/v3_community_user_menu.h"

#include "core/helpers/popup_paths.h"

void V3CommunityUserMenu::OnShowingOver() {
  communitiesBlock->Initialize({});
  communitiesBlock->ActivateBlock();
}

void V3CommunityUserMenu::OnPressShowNearbyCommunities() {
  Close();
  uiSystem->ShowPopup(Constants::POPUP_NAME_WALL_EXPLORE_NEARBY, true, {BlockType::Communities});
}

QML_TYPE(V3CommunityUserMenu)

#include "moc_v3_community_user_menu.cpp"
