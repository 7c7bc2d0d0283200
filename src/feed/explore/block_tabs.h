#pragma once

#include "core/data/screen_modes.h"
#include "engine/scroll/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "ui/widgets/tabs.h"

/// The tab of one block.
class V3ExploreWallSelectorController : public Component {
  Q_OBJECT
  FIELD(Toggle*, toggle)
  /// Shows the state, in the strip's `TabController`.
  FIELD(SingleTabController*, tab)
  /// The name of a `BlockType`.
  FIELD(QString, exploreWallBlockType)

 public:
  BlockType ExploreWallBlockType() const { return ParseEnum<BlockType>(exploreWallBlockType).value(); }
  void SetSelected(bool selected) { selected ? tab->OnSelected() : tab->SetDisabled(); }
  /// Takes the tab out of the strip.
  void Remove() { tab->Leave(); }

  Event<> onTapped;

 private:
  void OnCreated() override;
};

/// The strip of tabs over a screen's blocks, in the order of their pages. A guest gets no friends tab.
class V3ExploreWallBlockTypeSelector : public Component {
  Q_OBJECT
  FIELD(ScrollView*, headerScrollRect)
  LIST_FIELD(V3ExploreWallSelectorController, toggles)
  FIELD(double, animationDuration)
  /// One of QML's `Easing` types.
  FIELD(int, animationEase)

 public:
  void OnHSSPageScrolled(int pageNumber) { OnExploreSelectorClicked(toggles[pageNumber]->ExploreWallBlockType()); }
  void OnExploreSelectorClicked(BlockType blockType);
  /// Marks the tab of the page that the screen opened on, which no tab's default stands for, and raises nothing.
  void MarkSilently(BlockType blockType);

  /// Another kind of page was selected, by a tap or a swipe.
  Event<BlockType> OnExploreSelectorClickedAction;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void Mark(BlockType blockType);
  Task Centre(QQuickItem* tab);

  BlockType currentBlockType = BlockType::None;
  List<V3ExploreWallSelectorController*> removed;
};
