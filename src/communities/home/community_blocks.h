#pragma once

#include "engine/widgets/label.h"
#include "feed/explore/blocks/v3_base_grid_posts_block.h"
#include "feed/explore/blocks/v3_base_wall_posts_block.h"

/// The experience type that the user chose to see; none stands for all.
struct ExperienceTypeEventArgs {
  Ref<ExperienceTypeData> experienceTypeData;
};

/// A community's experiences, of one type or of all. Arguments: [home wall, community, type, the sender of types].
class V3CommunityBrowseExperiencesBlock : public V3BaseGridPostsBlock {
  Q_OBJECT
  FIELD(QQuickItem*, experiencePanel)
  FIELD(Label*, experienceTitle)
  FIELD(Label*, experienceDescription)

 public:
  void Initialize(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

 private:
  void RequestPostsData(WallPostsDirection dir) override;
  void SetThumbnailData(V3BaseGridPost* cell, int cellIndex) override;
  void ShowDescription();

  Ref<WallData> wallData;
  Ref<CommunityData> communityData;
  /// Never the default type.
  Ref<ExperienceTypeData> experienceTypeData;
};

/// The ordinary posts on a community's home wall. Arguments: [home wall, community].
class V3CommunityBrowseWallBlock : public V3BaseWallPostsBlock {
  Q_OBJECT

 public:
  void Initialize(const Args& args) override;

 private:
  void RequestPostsData(WallPostsDirection dir) override;

  Ref<CommunityData> communityData;
};
