#pragma once

#include "feed/explore/blocks/posts_block.h"

/// The posts of one wall as cards. A subclass sets `wallData` before it calls `Initialize`.
class V3BaseWallPostsBlock : public PostsBlock {
  Q_OBJECT

 public:
  V3BaseWallPostsBlock();
  /// Starts again from the first page, unless the block was never activated.
  void ReloadData();
  void StartPostsRequest() override;

  double GetCellSize(int) const override { return 1005; }
  void SetCellData(ICell* cell, int cellIndex) override;

 protected:
  void OnRequestResult(const DataRequestResultArgs& result) override;

  Ref<WallData> wallData;

 private:
  /// By position in the list, the page that the card's carousel showed last.
  QMap<int, int> lastSelectedPicture;
  /// Where the reader was when the list was emptied for a reload.
  std::optional<double> keptPosition;
};
