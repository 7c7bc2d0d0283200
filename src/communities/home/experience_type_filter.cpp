#include "communities/home/experience_type_filter.h"

#include "communities/common/presets.h"

void ExperienceTypeFilter::SetupExperiences(const CommunityData& community) {
  int count = 0;
  for (const auto& type : community.experienceTypes) {
    if (type->isDefault) continue;
    Toggle* toggle = categoryToggles.At(count++);
    toggle->SetText(type->title);
    toggle->SetIcon(Presets::IconOf(*type));
    Bind(toggle, type);
  }
  categoryToggles.HideFrom(count);

  currentSelectedExperience = community.experienceTypes.Find([](const auto& type) { return type->isDefault; });
  Bind(allToggle, currentSelectedExperience);
  allToggle->SetIsOn(true);
}

void ExperienceTypeFilter::Bind(Toggle* toggle, const Ref<ExperienceTypeData>& type) {
  toggle->Rect().SetAsFirstSibling();
  toggle->onValueChanged.Unsubscribe(this);
  toggle->onValueChanged.Subscribe(this, [this, toggle, type](bool on) {
    if (!on) return;
    currentSelectedExperience = type;
    onChosen.Raise(toggle == allToggle ? nullptr : type);
  });
}

QML_TYPE(ExperienceTypeFilter)

#include "moc_experience_type_filter.cpp"
