#pragma once

#include "core/events/event_table.h"
#include "engine/widgets/label.h"
#include "feed/explore/blocks/v3_base_grid_posts_block.h"
#include "feed/explore/blocks/v3_base_wall_posts_block.h"

/// A community's experiences, of one type or of all.
class V3CommunityBrowseExperiencesBlock : public V3BaseGridPostsBlock {
  Q_OBJECT
  FIELD(QQuickItem*, experiencePanel)
  FIELD(Label*, experienceTitle)
  FIELD(Label*, experienceDescription)

 public:
  /// Shows those of `type`, or all for none or the default type, and then those of each type that `typeSender` sends.
  void InitializeFor(Ref<WallData> homeWall, Ref<CommunityData> community, const Ref<ExperienceTypeData>& type,
                     ICustomEventSender* typeSender);
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

 private:
  EventTable Events();
  void RequestPostsData(WallPostsDirection dir) override;
  void SetThumbnailData(V3BaseGridPost* cell, int cellIndex) override;
  void ShowDescription();

  Ref<WallData> wallData;
  Ref<CommunityData> communityData;
  /// Never the default type.
  Ref<ExperienceTypeData> experienceTypeData;
  EventTable events = Events();
};

/// The ordinary posts on a community's home wall.
class V3CommunityBrowseWallBlock : public V3BaseWallPostsBlock {
  Q_OBJECT

 public:
  void InitializeFor(Ref<WallData> homeWall, Ref<CommunityData> community);

 private:
  void RequestPostsData(WallPostsDirection dir) override;

  Ref<CommunityData> communityData;
};
