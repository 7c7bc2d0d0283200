#pragma once

#include "core/data/community_data.h"
#include "engine/widgets/toggle.h"
#include "ui/list/row_pool.h"

/// The strip of chips that narrows a community's experiences to one type.
class ExperienceTypeFilter : public Component {
  Q_OBJECT
  FIELD(Toggle*, allToggle)
  FIELD(QQmlComponent*, categoryToggleTemplate)
  FIELD(QQuickItem*, experienceToggleContent)

 public:
  /// Makes the chips anew and goes back to all experiences.
  void SetupExperiences(const CommunityData& community);
  /// The default type stands for all experiences.
  const Ref<ExperienceTypeData>& Chosen() const { return currentSelectedExperience; }

  /// With no type for all experiences.
  Event<Ref<ExperienceTypeData>> onChosen;

 protected:
  void OnCreated() override { categoryToggles.Init(categoryToggleTemplate, experienceToggleContent); }

 private:
  void Bind(Toggle* toggle, const Ref<ExperienceTypeData>& type);

  RowPool<Toggle> categoryToggles;
  Ref<ExperienceTypeData> currentSelectedExperience;
};
