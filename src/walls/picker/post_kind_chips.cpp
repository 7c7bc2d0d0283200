/*
 * Builds the two rows of chips and keeps them in step. Turning on a community chip shows that
 * group's chips, makes any that are due, and turns on the group's remembered chip, which leads to
 * Select and onSelected. The user's communities arrive later from a request, and their types wait
 * in `unmade` until their group is shown or the strip is scrolled.
 */
#include "walls/picker/post_kind_chips.h"

#include "core/helpers/text_helper.h"
#include "core/profile/communities_proxy.h"
#include "core/profile/i_user_profile.h"
#include "core/session/user_auth.h"
#include "engine/tween/tween.h"

namespace {

constexpr int TITLE_LIMIT = 32;
/// Chips made at once while the strip asks for more.
constexpr int CHIPS_AT_ONCE = 8;
constexpr double CENTRE_SECONDS = 0.25;

Task Centre(ScrollView* strip, QQuickItem* chip) {
  // Chips that were just made or shown have no place yet.
  co_await NextFrame();
  RectTransform(strip).RebuildLayout();
  // A centring that still runs would pull the strip towards the chip chosen before.
  Tweens::Kill(strip);
  Tweens::Value(strip, strip->NormalizedPosition(Qt::Horizontal), strip->CenterPosition(chip, Qt::Horizontal),
                CENTRE_SECONDS, [strip](double position) { strip->SetNormalizedPosition(Qt::Horizontal, position); });
}

}  // namespace

void PostKindChips::OnCreated() {
  categoriesScrollRect->onValueChanged.Subscribe(this, [this](QPointF) { MakeChips(); });
}

void PostKindChips::Build(const Ref<CommunityData>& focusedCommunity, const Ref<ExperienceTypeData>& focusedType) {
  for (const auto& category : Inject<IUserProfile>()->PostCategories()) {
    WallPostCategoryToggle* chip = AddChip(TIRVO);
    chip->SetToggle(category);
    if (category->category == PostCategoryType::None) categoriesLastSelected[TIRVO] = chip;
  }
  // Turning this chip on runs ShowGroup, so it comes after the category chips have been made and
  // the default one is known.
  AddCommunityChip(TIRVO, TIRVO)->SetIsOn(true);
  const bool isGuest = Inject<IUserAuthSystem>()->IsAnonymous();
  communitiesScrollRect->SetActive(!isGuest);
  if (!isGuest) Run(AddMyCommunities(focusedCommunity, focusedType));
}

Task PostKindChips::AddMyCommunities(Ref<CommunityData> focusedCommunity, Ref<ExperienceTypeData> focusedType) {
  const auto communities = co_await Inject<CommunitiesProxy>()->RequestMyCommunities();
  for (const auto& community : communities.ValueOr()) {
    const QString id = community->communityId;
    const auto isFocused = [&](const auto& type) {
      return focusedType && focusedType->communityExperienceTypeId == type->communityExperienceTypeId;
    };
    // Stored before the chip below can be turned on, because ShowGroup looks here for the types to
    // make.
    if (!community->experienceTypes.empty()) {
      unmade[id] = {.community = community, .focused = community->experienceTypes.FindIndex(isFocused)};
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
  // The first chip of a group is its default, until Build, MakeChips or a choice by the user puts
  // another in its place.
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

void PostKindChips::MakeChips(int index) {
  const auto found = unmade.find(shownGroup);
  if (found == unmade.end()) return;
  Unmade& left = *found;
  const auto& types = left.community->experienceTypes;
  QQuickItem* strip = categoriesScrollRect->Content();
  // How far the made chips reach past one further width of the strip. With 1300 of chips scrolled
  // to -300 in a view of 400, it is 1300 - 300 - 800 = 200, so no more are needed yet.
  const double beyond =
      strip->width() + categoriesScrollRect->ContentPosition().x() - 2 * categoriesScrollRect->width();
  if (beyond > 0 && left.next > std::max(index, left.focused)) return;
  // Makes eight more, or as many as it takes to include the wanted index. From 8 of 100 types with
  // no focus, `until` is 16; from 0 with the focus on 20, it is 21, so the focused chip exists and
  // can be remembered.
  const int until = std::min(std::max({index, left.focused, left.next + CHIPS_AT_ONCE - 1}) + 1, types.Count());
  for (; left.next < until; ++left.next) {
    WallPostCategoryToggle* chip = AddChip(shownGroup);
    chip->SetToggle(left.community, types[left.next], nullptr, true);
    if (left.next == left.focused) categoriesLastSelected[shownGroup] = chip;
  }
  // `left` refers into this entry, so the erasure has to be the last step.
  if (left.next == types.Count()) unmade.erase(found);
}

void PostKindChips::ShowGroup(const QString& id) {
  shownGroup = id;
  // New chips are made before the loop, so that it covers them too, and after shownGroup is set,
  // which MakeChips reads.
  MakeChips();
  for (const auto& [group, chips] : categoryToggles.asKeyValueRange()) {
    for (WallPostCategoryToggle* chip : chips) chip->SetActive(group == id);
  }
  // Null for a community without types, which leaves the selected chip as it was.
  if (WallPostCategoryToggle* last = categoriesLastSelected.value(id)) last->GetToggle()->SetIsOn(true);
}

void PostKindChips::Select(const QString& group, WallPostCategoryToggle* chip) {
  categoriesLastSelected[group] = selectedCategoryToggle = chip;
  Run(Centre(categoriesScrollRect, chip->Item()));
  onSelected.Raise();
}

QML_TYPE(PostKindChips)
#include "moc_post_kind_chips.cpp"
