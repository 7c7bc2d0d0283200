#pragma once

#include "engine/scroll/snap_pager.h"
#include "feed/explore/block_tabs.h"
#include "feed/explore/blocks/v3_base_block.h"

/// A screen's blocks side by side, kept in step with their tabs. A guest gets no friends page.
class BlockPages : public Component {
  Q_OBJECT
  /// In the order of the pages.
  LIST_FIELD(V3BaseBlock, blocks)
  FIELD(V3ExploreWallBlockTypeSelector*, selector)
  FIELD(SnapPager*, horizontalScrollSnap)

 public:
  /// Chooses the page that the screen opens on: the first, unless there is one of this kind.
  void StartOn(BlockType type);
  /// Initializes every block and activates the current one, on the first call only.
  void Initialize(const Args& args);
  V3BaseBlock* Current() const { return blocks[horizontalScrollSnap->CurrentPage()]; }

 private:
  void OnCreated() override;
  int PageOf(BlockType type) const;
  void GoToPage(BlockType type);

  bool initialized = false;
};
