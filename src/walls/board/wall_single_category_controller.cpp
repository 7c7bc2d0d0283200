/*
 * Draws a category chip from its data and makes it act as a toggle of the bar. Initialize must
 * come before the first OnClicked, because it sets the background color that a chosen chip takes.
 * A click then updates the look and reports the choice to the bar.
 */
#include "walls/board/wall_single_category_controller.h"

void WallSingleCategoryController::Initialize(WallCategoriesBar* categoriesBar, const Ref<PostCategoryData>& data,
                                              const Args& args) {
  WallSingleCategoryItemBase::Initialize(categoriesBar, data, args);
  categoryToggle->SetGroup(args.Object<ToggleGroup>(0));
  const bool isAll = data->category == PostCategoryType::None;
  const QColor textColor = isAll ? allTextColor : QColor(data->color1);
  bgColor = isAll ? allBGColor : QColor(data->color2);
  if (!isAll) {
    categoryIcon->SetSprite(data->iconTexture);
    categoryIcon->SetColor(textColor);
  }
  categoryText->SetText(isAll ? "All" : EnumName(data->category));
  categoryText->SetColor(textColor);
  categoryBorder->SetBorderColor(textColor);
  QColor glow = bgColor;
  glow.setAlphaF(0.1F);
  categorySelectedShadow->SetColor(glow);
}

void WallSingleCategoryController::SetClickedGraphics(bool isOn) {
  categoryToggle->SetIsOn(isOn);
  categorySelectedShadow->SetActive(isOn);
  categoryBg->SetColor(isOn ? bgColor : defaultColor);
}

void WallSingleCategoryController::OnClicked(bool isOn) {
  // Ignores a repeat of the current state, including one that SetIsOn may raise from within
  // SetClickedGraphics.
  if (isOn == std::exchange(isClicked, isOn)) return;
  SetClickedGraphics(isOn);
  // Until the chip has started, being chosen changes only its look, so the first "All" reports no
  // selection.
  if (isOn && isInitialized) categoriesBarController->SetSelectedCategory(postCategoryData);
}

WallSingleCategoryItemBase* WallToggleCategoriesBar::InstantiateTemplate(const Ref<PostCategoryData>& categoryData) {
  WallSingleCategoryItemBase* chip = WallCategoriesBar::InstantiateTemplate(categoryData);
  chip->Initialize(this, categoryData, {categoriesToggleGroup});
  // For the other chips this passes false, which equals their starting state and changes nothing.
  chip->OnClicked(categoryData->category == PostCategoryType::None);
  return chip;
}

QML_TYPE(WallSingleCategoryController)
QML_TYPE(WallToggleCategoriesBar)
#include "moc_wall_single_category_controller.cpp"
