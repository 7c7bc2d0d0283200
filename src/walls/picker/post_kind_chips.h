#pragma once

#include <QMap>

#include "engine/scroll/scroll_view.h"
#include "ui/widgets/wall_post_category_toggle.h"

/// The drop screen's two rows of chips: a community (or none), and one of its experience types (or a category).
class PostKindChips : public Component {
  Q_OBJECT
  FIELD(QQmlComponent*, communityToggleTemplate)
  FIELD(QQuickItem*, communityToggleContent)
  FIELD(ScrollView*, communitiesScrollRect)
  FIELD(QQmlComponent*, categoryToggleTemplate)
  FIELD(QQuickItem*, categoryToggleContent)
  FIELD(ScrollView*, categoriesScrollRect)

 public:
  /// The key of the post categories among the communities' ids.
  static constexpr char TIRVO[] = "Tirvo";

  /// Makes the chips; the two records, which may be absent, say which to start on.
  void Build(const Ref<CommunityData>& focusedCommunity, const Ref<ExperienceTypeData>& focusedType);
  /// Null until one is chosen.
  WallPostCategoryToggle* Selected() const { return selectedCategoryToggle; }

  Event<> onSelected;

 private:
  Task AddMyCommunities(Ref<CommunityData> focusedCommunity, Ref<ExperienceTypeData> focusedType);
  WallPostCategoryToggle* AddChip(const QString& group);
  Toggle* AddCommunityChip(const QString& id, const QString& title);
  void ShowGroup(const QString& id);
  void Select(const QString& group, WallPostCategoryToggle* chip);

  QMap<QString, List<WallPostCategoryToggle*>> categoryToggles;
  QMap<QString, WallPostCategoryToggle*> categoriesLastSelected;
  WallPostCategoryToggle* selectedCategoryToggle = nullptr;
};
