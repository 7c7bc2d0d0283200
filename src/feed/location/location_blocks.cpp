/*
 * Feeds three lists about one place: its posts without a category, its posts with one, and its
 * communities. Each block takes the wall from its first argument before the base class
 * initializes, and each request runs the base's part before asking for that wall's data in the
 * given direction.
 */
#include "feed/location/location_blocks.h"

#include "feed/explore/explore_blocks.h"

void V3LocationWallBlock::Initialize(const Args& args) {
  // Stored before the base runs, so that a request started during its initialization would already
  // find the wall.
  wallData = args.Record<WallData>(0);
  V3BaseWallPostsBlock::Initialize(args);
}

void V3LocationWallBlock::RequestPostsData(WallPostsDirection dir) {
  V3BaseWallPostsBlock::RequestPostsData(dir);
  RequestWallPosts(wallData, dir, PostCategoryType::None);
}

void V3LocationExperiencesBlock::Initialize(const Args& args) {
  wallData = args.Record<WallData>(0);
  V3BaseGridPostsBlock::Initialize(args);
}

void V3LocationExperiencesBlock::RequestPostsData(WallPostsDirection dir) {
  V3BaseGridPostsBlock::RequestPostsData(dir);
  RequestWallPosts(wallData, dir, EnumExtensions::GetAllValuesExceptNone());
}

void V3LocationCommunitiesBlock::Initialize(const Args& args) {
  wallData = args.Record<WallData>(0);
  V3BaseCommunitiesBlock::Initialize(args);
}

// Taken once and reused for both directions, so that successive requests refer to the same area.
void V3LocationCommunitiesBlock::OnInitializationFinished() { corners = VisibleAreaParameters(); }

void V3LocationCommunitiesBlock::RequestCommunitiesData(WallPostsDirection dir) {
  V3BaseCommunitiesBlock::RequestCommunitiesData(dir);
  communitiesRequestManager->RequestData(corners, dir, {}, {}, wallData);
}

QML_TYPE(V3LocationWallBlock)
QML_TYPE(V3LocationExperiencesBlock)
QML_TYPE(V3LocationCommunitiesBlock)

#include "moc_location_blocks.cpp"
