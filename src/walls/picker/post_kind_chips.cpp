#include "walls/picker/post_kind_chips.h"

#include "core/helpers/text_helper.h"
#include "core/profile/communities_proxy.h"
#include "core/profile/i_user_profile.h"
#include "core/session/user_auth.h"
#include "engine/tween/tween.h"

namespace {

constexpr int TITLE_LIMIT = 32;
constexpr double CENTRE_SECONDS = 0.25;

Task Centre(ScrollView* strip, QQuickItem* chip) {
  // Chips that were just made or shown have no place yet.
  co_await NextFrame();
  RectTransform(strip).RebuildLayout();
  Tweens::Kill(strip);
  Tweens::Value(strip, strip->NormalizedPosition(Qt::Horizontal), strip->CenterPosition(chip, Qt::Horizontal),
                CENTRE_SECONDS, [strip](double position) { strip->SetNormalizedPosition(Qt::Horizontal, position); });
}

}  // namespace

void PostKindChips::Build(const Ref<CommunityData>& focusedCommunity, const Ref<ExperienceTypeData>& focusedType) {
  for (const auto& category : Inject<IUserProfile>()->PostCategories()) {
    WallPostCategoryToggle* chip = AddChip(TIRVO);
    chip->SetToggle(category);
    if (category->category == PostCategoryType::None) categoriesLastSelected[TIRVO] = chip;
  }
  AddCommunityChip(TIRVO, TIRVO)->SetIsOn(true);
  const bool isGuest = Inject<IUserAuthSystem>()->IsAnonymous();
  communitiesScrollRect->SetActive(!isGuest);
  if (!isGuest) Run(AddMyCommunities(focusedCommunity, focusedType));
}

Task PostKindChips::AddMyCommunities(Ref<CommunityData> focusedCommunity, Ref<ExperienceTypeData> focusedType) {
  const auto communities = co_await Inject<CommunitiesProxy>()->RequestMyCommunities();
  for (const auto& community : communities.ValueOr()) {
    const QString id = community->communityId;
    for (const auto& type : community->experienceTypes) {
      WallPostCategoryToggle* chip = AddChip(id);
      chip->SetToggle(community, type, nullptr, true);
      chip->SetActive(false);
      if (focusedType && focusedType->communityExperienceTypeId == type->communityExperienceTypeId) {
        categoriesLastSelected[id] = chip;
      }
    }
    if (!community->isCurrentUserAdmin) continue;
    Toggle* chip = AddCommunityChip(id, TextHelper::Truncate(community->title, TITLE_LIMIT, ".."));
    if (focusedCommunity && focusedCommunity->communityId == id) chip->SetIsOn(true);
  }
}

WallPostCategoryToggle* PostKindChips::AddChip(const QString& group) {
  auto* chip = Objects::Instantiate<WallPostCategoryToggle>(categoryToggleTemplate, categoryToggleContent);
  chip->GetToggle()->onValueChanged.Subscribe(this, [this, group, chip](bool on) {
    if (on) Select(group, chip);
  });
  categoryToggles[group].push_back(chip);
  if (!categoriesLastSelected.contains(group)) categoriesLastSelected[group] = chip;
  return chip;
}

Toggle* PostKindChips::AddCommunityChip(const QString& id, const QString& title) {
  auto* chip = Objects::Instantiate<Toggle>(communityToggleTemplate, communityToggleContent);
  chip->SetText(title);
  chip->onValueChanged.Subscribe(this, [this, id, chip](bool on) {
    if (!on) return;
    ShowGroup(id);
    Run(Centre(communitiesScrollRect, chip));
  });
  return chip;
}

void PostKindChips::ShowGroup(const QString& id) {
  for (const auto& [group, chips] : categoryToggles.asKeyValueRange()) {
    for (WallPostCategoryToggle* chip : chips) chip->SetActive(group == id);
  }
  if (WallPostCategoryToggle* last = categoriesLastSelected.value(id)) last->GetToggle()->SetIsOn(true);
}

void PostKindChips::Select(const QString& group, WallPostCategoryToggle* chip) {
  categoriesLastSelected[group] = selectedCategoryToggle = chip;
  Run(Centre(categoriesScrollRect, chip->Item()));
  onSelected.Raise();
}

QML_TYPE(PostKindChips)
#include "moc_post_kind_chips.cpp"
