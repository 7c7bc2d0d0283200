/*
 * Binds one chip to each non-default type and the fixed chip to the default one, then reports the
 * choice through onChosen.
 */
#include "communities/home/experience_type_filter.h"

void ExperienceTypeFilter::SetupExperiences(const Ref<CommunityData>& community) {
  int count = 0;
  for (const auto& type : community->experienceTypes) {
    if (!type->isDefault) Bind(categoryToggles.At(count++), community, type);
  }
  // Hides the pooled chips past the last one bound, such as from index 2 on for two types.
  categoryToggles.HideFrom(count);

  currentSelectedExperience = community->experienceTypes.Find([](const auto& type) { return type->isDefault; });
  Bind(allToggle, community, currentSelectedExperience);
  allToggle->GetToggle()->SetIsOn(true);
}

void ExperienceTypeFilter::Bind(WallPostCategoryToggle* toggle, const Ref<CommunityData>& community,
                                const Ref<ExperienceTypeData>& type) {
  const bool isAll = toggle == allToggle;
  const auto choose = [this, isAll](bool on, auto*, const auto&, const Ref<ExperienceTypeData>& chosen) {
    if (!on) return;
    currentSelectedExperience = chosen;
    onChosen.Raise(isAll ? nullptr : chosen);
  };
  toggle->SetToggle(community, type, choose, !isAll);
  // Each chip bound moves ahead of its siblings, so types A and B stand as B, A.
  toggle->Rect().SetAsFirstSibling();
}

QML_TYPE(ExperienceTypeFilter)

#include "moc_experience_type_filter.cpp"
