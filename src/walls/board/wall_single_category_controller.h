#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"
#include "walls/board/wall_categories_bar.h"

/// A category chip that is a toggle. Arguments: [its toggle group].
class WallSingleCategoryController : public WallSingleCategoryItemBase {
  Q_OBJECT
  /// The background while the chip is not chosen.
  FIELD(QColor, defaultColor)
  FIELD(QColor, allBGColor)
  FIELD(QColor, allTextColor)
  FIELD(Label*, categoryText)
  FIELD(Toggle*, categoryToggle)
  FIELD(Panel*, categorySelectedShadow)
  FIELD(Panel*, categoryBg)
  FIELD(Panel*, categoryBorder)
  FIELD(Picture*, categoryIcon)

 public:
  void Initialize(WallCategoriesBar* categoriesBar, const Ref<PostCategoryData>& data, const Args& args) override;
  void SetClickedGraphics(bool isOn) override;
  void OnClicked(bool isOn) override;

 protected:
  void OnStarted() override { isInitialized = true; }

 private:
  QColor bgColor;
  bool isClicked = false;
};

/// The wall board's bar: toggle chips, of which "All" is chosen at first.
class WallToggleCategoriesBar : public WallCategoriesBar {
  Q_OBJECT

 public:
  WallSingleCategoryItemBase* InstantiateTemplate(const Ref<PostCategoryData>& categoryData) override;
};
