#pragma once

#include "feed/explore/blocks/v3_base_communities_block.h"
#include "feed/explore/blocks/v3_base_grid_posts_block.h"

/// The corners of the visible map, as the lists of an area take them.
RequestParameters VisibleAreaParameters();

/// The posts in the part of the map that was visible when the screen opened.
class V3ExploreCategorizedPostsBlock : public V3BaseGridPostsBlock {
  Q_OBJECT

  void OnInitializationFinished() override { corners = VisibleAreaParameters(); }
  void RequestPostsData(WallPostsDirection dir) override;

  RequestParameters corners;
};

/// The posts of the user's friends.
class V3ExploreFriendsPostsBlock : public V3BaseGridPostsBlock {
  Q_OBJECT

 public:
  Q_INVOKABLE void OpenSuggestedFriends();

 private:
  void RequestPostsData(WallPostsDirection dir) override;
};

/// The communities in the part of the map that was visible when the screen opened.
class V3ExploreWallCommunitiesBlock : public V3BaseCommunitiesBlock {
  Q_OBJECT

  void OnInitializationFinished() override { corners = VisibleAreaParameters(); }
  void RequestCommunitiesData(WallPostsDirection dir) override;

  RequestParameters corners;
};
