#include "feed/explore/v3_explore_wall_categories_bar.h"

#include "core/helpers/graphics_helper.h"

namespace {
/// Halves go to the even neighbour.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

void V3ExploreWallSingleCategoryController::Initialize(WallCategoriesBar* bar, const Ref<PostCategoryData>& data,
                                                       const Args& args) {
  WallSingleCategoryItemBase::Initialize(bar, data, args);
  categoryToggle->SetGroup(args.Object<ToggleGroup>(0));
  categoryToggle->SetText(data->category == PostCategoryType::None ? "All" : EnumName(data->category));
  if (gradient) GraphicsHelper::SetUpCategoryIcon(*data, gradient, categoryIcon);
}

void V3ExploreWallSingleCategoryController::OnClicked(bool isOn) {
  if (isOn == std::exchange(isClicked, isOn)) return;
  SetClickedGraphics(isOn);
  if (isOn && isInitialized) categoriesBarController->SetSelectedCategory(postCategoryData);
}

PostCategoryType V3ExploreWallCategoriesBar::Initialize(PostCategoryType) {
  auto shown = CategoriesData();
  shown.RemoveIf([](const auto& data) { return data->isHidden; });
  categoriesToggleGroup->SetHooksEnabled(false);
  for (const auto& data : shown) InstantiateTemplate(data)->Initialize(this, data, {categoriesToggleGroup});
  categoriesToggleGroup->SetHooksEnabled(true);
  Restart(centring, Centre());
  return shown.empty() ? PostCategoryType::NotSet : shown.front()->category;
}

void V3ExploreWallCategoriesBar::SetSelectedCategory(const Ref<PostCategoryData>& data) {
  WallCategoriesBar::SetSelectedCategory(data);
  Restart(centring, Centre());
}

Task V3ExploreWallCategoriesBar::Centre() {
  RectTransform(categoriesScrollContent).RebuildLayout();
  co_await NextFrame();
  leftPadding = rightPadding = simulatedPadding =
      Round((mainRectTransform->width() - categoriesScrollContent->width()) / 2);
  emit layoutChanged();
  co_await NextFrame();
  mainRectTransform->setOpacity(1);
}

void V3ExploreWallCategoriesBar::SetViewPortLeftPadding(double percentage, bool scrollingDown) {
  currentDirection = scrollingDown ? Direction::Down : Direction::Up;
  const double progress = std::clamp(percentage, 0.0, 1.0);
  const auto between = [=](int centred, int fixed) {
    return Round(std::lerp(centred, fixed, scrollingDown ? progress : 1 - progress));
  };
  leftPadding = between(simulatedPadding, leftPaddingWhileFixed);
  rightPadding = between(simulatedPadding, rightPaddingWhileFixed);
  viewPortOffset = between(0, leftViewPortOffsetWhileFixed);
  emit layoutChanged();
}

QML_TYPE(V3ExploreWallSingleCategoryController)
QML_TYPE(V3ExploreWallCategoriesBar)

#include "moc_v3_explore_wall_categories_bar.cpp"
