/*
 * Opens the home of the presented community first and then closes the screen that led there.
 */
#include "communities/join/community_presentation.h"

#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"

void CommunityPresentation::OpenCommunityHome() {
  uiSystem->Open(CommunityBrowseArgs{.community = communityData}, true);
  Close();
}

#include "moc_community_presentation.cpp"
