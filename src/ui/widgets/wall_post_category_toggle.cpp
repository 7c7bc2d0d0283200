/*
 * Sets up one toggle as a chip for a post category or for a community's experiences. Each setup
 * stores its data, passes through SetType, which drops the chip's earlier handler, and only then
 * subscribes the new one. A chip can therefore be set up again without answering a tap twice.
 */
#include "ui/widgets/wall_post_category_toggle.h"

#include "core/helpers/graphics_helper.h"
#include "core/profile/i_user_profile.h"

void WallPostCategoryToggle::SetToggle(Ref<PostCategoryData> data, CategoryHandler onToggle) {
  postCategoryData = data;
  SetType(data->category == PostCategoryType::Community ? PostToggleType::Community : PostToggleType::PostCategory);
  ShowLabel(data->category == PostCategoryType::None ? General : EnumName(data->category),
            GraphicsHelper::SetUpFlatCategoryIcon(*data, gradient, icon));
  if (!onToggle) return;
  // The category is read from the chip when the toggle changes, not captured here.
  GetToggle()->onValueChanged.Subscribe(this, [this, onToggle](bool on) { onToggle(on, this, postCategoryData); });
}

void WallPostCategoryToggle::SetToggle(Ref<CommunityData> data, Ref<ExperienceTypeData> typeData,
                                       ExperienceHandler onToggle, bool updateUI) {
  // This subscribes before experienceTypeData is set below, which works because the handler reads
  // that field only when it runs.
  SetAllExperienceToggle(data, std::move(onToggle));
  experienceTypeData = typeData;
  if (!updateUI) return;
  const CommunityPresetData& presets = Inject<IUserProfile>()->GetCommunityPresets();
  ShowLabel(typeData->isDefault ? CommunityPost : typeData->title,
            GraphicsHelper::SetupExperienceIcon(presets, *data, *typeData, gradient, icon));
}

// On a new chip experienceTypeData is still null, so the handler is given a community without a
// type.
void WallPostCategoryToggle::SetAllExperienceToggle(Ref<CommunityData> data, ExperienceHandler onToggle) {
  communityData = std::move(data);
  SetType(PostToggleType::Experiences);
  if (!onToggle) return;
  GetToggle()->onValueChanged.Subscribe(
      this, [this, onToggle](bool on) { onToggle(on, this, communityData, experienceTypeData); });
}

void WallPostCategoryToggle::SetType(PostToggleType type) {
  postToggleType = type;
  Objects::SetActive(communityActiveIcon, type == PostToggleType::Community);
  // Must come before the new subscription, as it removes whatever this chip has subscribed.
  GetToggle()->onValueChanged.Unsubscribe(this);
}

void WallPostCategoryToggle::ShowLabel(const QString& text, const QColor& color) const {
  GetToggle()->SetText(text);
  GetToggle()->SetColor(color);
}

void WallPostCategoryToggle::SetExpandRect(bool value) {
  GetToggle()->SetInteractable(value);
  value ? expandingRectTransform->Expand() : expandingRectTransform->Shrink();
}

QML_TYPE(WallPostCategoryToggle)
#include "moc_wall_post_category_toggle.cpp"
