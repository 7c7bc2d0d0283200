#pragma once

#include <QMap>

#include "engine/scroll/scroll_view.h"
#include "ui/widgets/wall_post_category_toggle.h"

/// The drop screen's two rows of chips: a community (or none), and one of its experience types (or a category).
///
/// A community may have thousands of types, so its chips are made when it is chosen, a few beyond the strip's end at a
/// time as the strip scrolls, and kept for when it is chosen again.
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

 protected:
  void OnCreated() override;

 private:
  /// The types of a community that have no chip yet, from the first.
  struct Unmade {
    Ref<CommunityData> community;
    int next = 0;
    /// The index of the type to start on, if any.
    int focused = -1;
  };

  Task AddMyCommunities(Ref<CommunityData> focusedCommunity, Ref<ExperienceTypeData> focusedType);
  WallPostCategoryToggle* AddChip(const QString& group);
  /// Makes the shown group's chips until they reach past the strip's end by its width, or at least up to `index`.
  void MakeChips(int index = 0);
  Toggle* AddCommunityChip(const QString& id, const QString& title);
  void ShowGroup(const QString& id);
  void Select(const QString& group, WallPostCategoryToggle* chip);

  QMap<QString, List<WallPostCategoryToggle*>> categoryToggles;
  QMap<QString, Unmade> unmade;
  QString shownGroup = TIRVO;
  QMap<QString, WallPostCategoryToggle*> categoriesLastSelected;
  WallPostCategoryToggle* selectedCategoryToggle = nullptr;
};
