/*
 * Makes a row of chips from the profile's categories, narrowed by a mask, and passes a choice on
 * to the listener as an event. The bar only creates the chips; each gets its bar and category
 * through its own Initialize.
 */
#include "walls/board/wall_categories_bar.h"

#include "core/profile/i_user_profile.h"

void WallSingleCategoryItemBase::Initialize(WallCategoriesBar* categoriesBar, const Ref<PostCategoryData>& data,
                                            const Args&) {
  categoriesBarController = categoriesBar;
  postCategoryData = data;
  // Comes last, so that an override can already use the bar and the category.
  SetClickedGraphics(false);
}

PostCategoryType WallCategoriesBar::Initialize(PostCategoryType categories) {
  auto first = PostCategoryType::NotSet;
  // Off while the chips are made, so that adding them does not set off the group's hooks.
  if (categoriesToggleGroup) categoriesToggleGroup->SetHooksEnabled(false);
  for (const auto& data : CategoriesData()) {
    // The general category, None, passes whatever the mask holds.
    if (data->category != PostCategoryType::None && !HasFlag(categories, data->category)) continue;
    InstantiateTemplate(data);
    // NotSet means that no chip was made yet, and is the result if none is; None could not serve,
    // being a real category.
    if (first == PostCategoryType::NotSet) first = data->category;
  }
  if (categoriesToggleGroup) categoriesToggleGroup->SetHooksEnabled(true);
  return first;
}

WallSingleCategoryItemBase* WallCategoriesBar::InstantiateTemplate(const Ref<PostCategoryData>& categoryData) {
  const bool isGeneral = categoryData->category == PostCategoryType::None;
  return Objects::Instantiate<WallSingleCategoryItemBase>(
      isGeneral ? exploreWallCategoryTemplateText : exploreWallCategoryTemplateTextIcon, categoriesScrollContent);
}

void WallCategoriesBar::SetSelectedCategory(const Ref<PostCategoryData>& postCategoryData) {
  SendEvent(WallEvents::EXPLORE_WALL_CATEGORY_CHANGED, ExploreWallCategoryChangedEventArgs{postCategoryData});
}

const List<Ref<PostCategoryData>>& WallCategoriesBar::CategoriesData() {
  return Inject<IUserProfile>()->PostCategories();
}

QML_TYPE(WallCategoriesBar)
#include "moc_wall_categories_bar.cpp"
