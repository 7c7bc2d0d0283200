#pragma once

#include "feed/explore/blocks/v3_base_communities_block.h"
#include "feed/explore/blocks/v3_base_grid_posts_block.h"
#include "feed/explore/blocks/v3_base_wall_posts_block.h"

// The pages of a place. Each is initialized with [WallData].

/// The place's general posts.
class V3LocationWallBlock : public V3BaseWallPostsBlock {
  Q_OBJECT

  void Initialize(const Args& args) override;
  void RequestPostsData(WallPostsDirection dir) override;
};

/// The place's experiences and other posts with a category.
class V3LocationExperiencesBlock : public V3BaseGridPostsBlock {
  Q_OBJECT

  void Initialize(const Args& args) override;
  void RequestPostsData(WallPostsDirection dir) override;

  Ref<WallData> wallData;
};

/// The communities whose home the place is.
class V3LocationCommunitiesBlock : public V3BaseCommunitiesBlock {
  Q_OBJECT

  void Initialize(const Args& args) override;
  void OnInitializationFinished() override;
  void RequestCommunitiesData(WallPostsDirection dir) override;

  Ref<WallData> wallData;
  RequestParameters corners;
};
