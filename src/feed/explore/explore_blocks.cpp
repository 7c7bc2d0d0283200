/*
 * Gives the explore screen's blocks their request parameters. The two area blocks read the map's
 * corners once during Initialize and send them with each page, so that all pages cover the same
 * area even if the map moves.
 */
#include "feed/explore/explore_blocks.h"

#include "core/helpers/popup_paths.h"
#include "core/map/wrld_map_helper.h"
#include "core/screens/records/accounts_screens.h"

RequestParameters VisibleAreaParameters() {
  const WrldMapHelper::CornerValues corners = WrldMapHelper::GetCornerValues();
  return {{"topLeft", corners.topLeft},
          {"topRight", corners.topRight},
          {"bottomLeft", corners.bottomLeft},
          {"bottomRight", corners.bottomRight}};
}

void V3ExploreCategorizedPostsBlock::RequestPostsData(WallPostsDirection dir) {
  // The base call only sets the indicators; the request itself is made below.
  V3BaseGridPostsBlock::RequestPostsData(dir);
  // A copy, so that the values of one request do not end up in the stored corners.
  RequestParameters parameters = corners;
  parameters.insert({{"wallId", EMPTY_GUID},
                     {"direction", ToText(dir)},
                     {"category", ToText(EnumExtensions::GetAllValuesExceptNone())}});
  postsRequestManager->RequestData(parameters, dir);
}

void V3ExploreFriendsPostsBlock::RequestPostsData(WallPostsDirection dir) {
  V3BaseGridPostsBlock::RequestPostsData(dir);
  // No area or wall is given, and the direction goes to the loader only as its own argument.
  postsRequestManager->RequestData({}, dir);
}

void V3ExploreFriendsPostsBlock::OpenSuggestedFriends() {
  uiSystem->Open(SuggestedFriendsArgs{.listener = this}, true);
}

void V3ExploreWallCommunitiesBlock::RequestCommunitiesData(WallPostsDirection dir) {
  V3BaseCommunitiesBlock::RequestCommunitiesData(dir);
  RequestParameters parameters = corners;
  // Pages differ only in this value, as the corners stay the same.
  parameters.insert("direction", ToText(dir));
  communitiesRequestManager->RequestData(parameters, dir);
}

QML_TYPE(V3ExploreCategorizedPostsBlock)
QML_TYPE(V3ExploreFriendsPostsBlock)
QML_TYPE(V3ExploreWallCommunitiesBlock)

#include "moc_explore_blocks.cpp"
