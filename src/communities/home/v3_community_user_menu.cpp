/*
 * Starts the communities block each time OnShowingOver runs, and closes the menu before opening
 * the nearby communities on the explore wall.
 */
#include "communities/home/v3_community_user_menu.h"

#include "core/helpers/popup_paths.h"
#include "core/screens/records/feed_screens.h"

void V3CommunityUserMenu::OnShowingOver() {
  communitiesBlock->Initialize({});
  communitiesBlock->ActivateBlock();
}

void V3CommunityUserMenu::OnPressShowNearbyCommunities() {
  Close();
  uiSystem->Open(ExploreWallArgs{BlockType::Communities}, true);
}

QML_TYPE(V3CommunityUserMenu)

#include "moc_v3_community_user_menu.cpp"
