#pragma once

#include "core/data/category_data.h"
#include "core/data/community_data.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/toggle.h"
#include "ui/layout/expanding_rect.h"

/// A chip that stands for a post category or for a community's experience type. It sits on its `Toggle`.
class WallPostCategoryToggle : public Component {
  Q_OBJECT
  FIELD(Picture*, icon)
  /// The disc behind the icon.
  FIELD(Panel*, gradient)
  FIELD(QQuickItem*, communityActiveIcon)
  FIELD(ExpandingRectTransform*, expandingRectTransform)

 public:
  enum class PostToggleType { PostCategory, Experiences, Community };
  using CategoryHandler = std::function<void(bool on, WallPostCategoryToggle*, Ref<PostCategoryData>)>;
  using ExperienceHandler =
      std::function<void(bool on, WallPostCategoryToggle*, Ref<CommunityData>, Ref<ExperienceTypeData>)>;

  static constexpr auto CommunityPost = "Community Post";
  static constexpr auto General = "General";

  void SetToggle(Ref<PostCategoryData> data, CategoryHandler onToggle = {});
  /// Without `updateUI` the chip keeps the label and icon of its template.
  void SetToggle(Ref<CommunityData> data, Ref<ExperienceTypeData> typeData, ExperienceHandler onToggle, bool updateUI);
  void SetAllExperienceToggle(Ref<CommunityData> data, ExperienceHandler onToggle);
  /// A shrunk chip takes no taps.
  void SetExpandRect(bool value);

  Toggle* GetToggle() const { return Objects::GetComponent<Toggle>(Item()); }
  const Sprite& Icon() const { return icon->GetSprite(); }

  PostToggleType postToggleType = PostToggleType::PostCategory;
  Ref<PostCategoryData> postCategoryData;
  Ref<CommunityData> communityData;
  Ref<ExperienceTypeData> experienceTypeData;

 private:
  void SetType(PostToggleType type);
  void ShowLabel(const QString& text, const QColor& color) const;
};
