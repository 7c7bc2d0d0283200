#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"
#include "walls/board/wall_categories_bar.h"

/// A category of the explore bar: only an icon until it is selected, and then also its name.
class V3ExploreWallSingleCategoryController : public WallSingleCategoryItemBase {
  Q_OBJECT
  /// The template shows the selection by this toggle's state.
  FIELD(Toggle*, categoryToggle)
  // The "All" item has neither.
  OPTIONAL_FIELD(Picture*, categoryIcon, nullptr)
  OPTIONAL_FIELD(Panel*, gradient, nullptr)

 public:
  /// `args` is [ToggleGroup].
  void Initialize(WallCategoriesBar* bar, const Ref<PostCategoryData>& data, const Args& args) override;
  void SetClickedGraphics(bool isOn) override { categoryToggle->SetIsOnWithoutNotify(isOn); }
  void OnClicked(bool isOn) override;

 private:
  void OnStarted() override { isInitialized = true; }

  bool isClicked = false;
};

/// Every category that is not hidden, in a centred row. A holder that pins the bar moves it over to the left.
class V3ExploreWallCategoriesBar : public WallCategoriesBar {
  Q_OBJECT
  // What the template lays the row out by.
  Q_PROPERTY(int leftPadding MEMBER leftPadding NOTIFY layoutChanged)
  Q_PROPERTY(int rightPadding MEMBER rightPadding NOTIFY layoutChanged)
  Q_PROPERTY(int viewPortOffset MEMBER viewPortOffset NOTIFY layoutChanged)
  /// The whole bar, which is invisible until its row is centred.
  FIELD(QQuickItem*, mainRectTransform)
  FIELD(int, leftViewPortOffsetWhileFixed)
  FIELD(int, leftPaddingWhileFixed)
  FIELD(int, rightPaddingWhileFixed)

 public:
  /// The mask is not used.
  PostCategoryType Initialize(PostCategoryType categories) override;
  void SetSelectedCategory(const Ref<PostCategoryData>& data) override;

  /// A step of the way to the fixed layout while scrolling down, or back to the centred one.
  void SetViewPortLeftPadding(double percentage, bool scrollingDown);
  void ReachedTarget() { SetViewPortLeftPadding(1, currentDirection == Direction::Down); }

 signals:
  void layoutChanged();

 private:
  enum class Direction { Down, Up };

  void OnCreated() override { mainRectTransform->setOpacity(0); }
  Task Centre();

  int leftPadding = 0;
  int rightPadding = 0;
  int viewPortOffset = 0;
  /// The padding on both sides that centres the row; negative for one wider than the bar.
  int simulatedPadding = 0;
  Direction currentDirection = Direction::Down;
  Routine centring;
};
