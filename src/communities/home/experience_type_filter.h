#pragma once

#include "core/data/community_data.h"
#include "ui/list/row_pool.h"
#include "ui/widgets/wall_post_category_toggle.h"

/// The strip of chips that narrows a community's experiences to one type.
class ExperienceTypeFilter : public Component {
  Q_OBJECT
  FIELD(WallPostCategoryToggle*, allToggle)
  FIELD(QQmlComponent*, categoryToggleTemplate)
  FIELD(QQuickItem*, experienceToggleContent)

 public:
  /// Makes the chips anew and goes back to all experiences.
  void SetupExperiences(const Ref<CommunityData>& community);
  /// The default type stands for all experiences.
  const Ref<ExperienceTypeData>& Chosen() const { return currentSelectedExperience; }

  /// With no type for all experiences.
  Event<Ref<ExperienceTypeData>> onChosen;

 protected:
  void OnCreated() override { categoryToggles.Init(categoryToggleTemplate, experienceToggleContent); }

 private:
  void Bind(WallPostCategoryToggle* toggle, const Ref<CommunityData>& community, const Ref<ExperienceTypeData>& type);

  RowPool<WallPostCategoryToggle> categoryToggles;
  Ref<ExperienceTypeData> currentSelectedExperience;
};
