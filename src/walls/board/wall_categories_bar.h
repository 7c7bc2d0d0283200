#pragma once

#include "core/data/category_data.h"
#include "core/events/custom_event.h"
#include "engine/scene/component.h"
#include "engine/widgets/toggle.h"
#include "walls/wall_events.h"

class WallCategoriesBar;

/// The category that was chosen on a bar.
struct ExploreWallCategoryChangedEventArgs {
  Ref<PostCategoryData> postCategoryData;
};

/// The base of the chips of a category bar.
class WallSingleCategoryItemBase : public Component {
  Q_OBJECT

 public:
  virtual void Initialize(WallCategoriesBar* categoriesBar, const Ref<PostCategoryData>& data, const Args& args);
  virtual void SetClickedGraphics(bool isOn) {}
  Q_INVOKABLE virtual void OnClicked(bool isOn) {}
  bool IsInitialized() const { return isInitialized; }

 protected:
  bool isInitialized = false;
  Weak<WallCategoriesBar> categoriesBarController;
  Ref<PostCategoryData> postCategoryData;
};

/// A row of category chips that tells its listener which one was chosen. Derived bars initialise the chips.
class WallCategoriesBar : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(QQmlComponent*, exploreWallCategoryTemplateText)
  FIELD(QQmlComponent*, exploreWallCategoryTemplateTextIcon)
  FIELD(QQuickItem*, categoriesScrollContent)
  OPTIONAL_FIELD(ToggleGroup*, categoriesToggleGroup, nullptr)

 public:
  /// Makes a chip for the general category and for each one in the mask, and gives the first chip's category.
  virtual PostCategoryType Initialize(PostCategoryType categories);
  virtual WallSingleCategoryItemBase* InstantiateTemplate(const Ref<PostCategoryData>& categoryData);
  virtual void SetSelectedCategory(const Ref<PostCategoryData>& postCategoryData);

 protected:
  /// Every known category, in the order of the chips.
  static const List<Ref<PostCategoryData>>& CategoriesData();
};
