#pragma once

#include <QString>

#include "core/data/post_data.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/weak.h"

class ICustomEventListener;

/// What the feed shows.
enum class FeedViewWallType { Wall, ExploreArea, ExploreFriends, Profile, EmptyExploreArea };

/// One delivery from a source of posts to the feed pager.
struct FeedViewEventArgs {
  /// The post that the source was asked to open.
  QString mainPostId = "";
  /// A comment to open once the feed shows.
  QString commentPostId = "";
  /// The post to bring into view; none keeps the position.
  Ref<PostData> focusedPost;
  /// Every post that the source holds, in display order.
  Ref<PostRootData> postRootData;
  WallPostsDirection direction = WallPostsDirection::Down;
  bool noNewResult = false;
  bool isExpanded = false;
  bool hasMorePostsAtEnd = false;
  bool hasMorePostsAtStart = false;
  FeedViewWallType feedViewWallType = FeedViewWallType::Wall;
  /// The source.
  Weak<ICustomEventListener> eventListener;
  Ref<UserProfileData> profileData;
  Ref<ExperienceTypeData> experienceTypeData;
  Ref<CommunityData> communityData;
  Ref<WallData> originalWallData;
};
