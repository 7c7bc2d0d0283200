#include "communities/join/community_presentation.h"

#include "core/helpers/popup_paths.h"

void CommunityPresentation::Setup(const Args& args) {
  SetCommunity(args.Record<CommunityData>(0));
  communityImage->Load(communityData->image);
}

void CommunityPresentation::OpenCommunityHome() {
  uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_BROWSE, true, {communityData});
  Close();
}

#include "moc_community_presentation.cpp"
