/*
 * Shows one wall's posts as cards and keeps the reader's place over a reload. The scroll position
 * is saved before the list is emptied and restored once the next result has filled it.
 */
#include "feed/explore/blocks/v3_base_wall_posts_block.h"

#include "feed/location/v3_location_wall_post.h"
#include "posts/post_events.h"

V3BaseWallPostsBlock::V3BaseWallPostsBlock() {
  events.On<ImageSelectionArgs>(PostEvents::IMAGE_SELECTED, [this](const ImageSelectionArgs& selection) {
    lastSelectedPicture[selection.cellIndex] = selection.imageIndex;
  });
}

void V3BaseWallPostsBlock::ReloadData() {
  if (isBlockActivated) StartPostsRequest();
}

void V3BaseWallPostsBlock::StartPostsRequest() {
  // A second reload before the first result must not replace the saved position with that of the
  // emptied list.
  if (ScrollRect()->IsInitialized() && !keptPosition) keptPosition = ScrollRect()->ScrollPosition();
  PostsBlock::StartPostsRequest();
}

void V3BaseWallPostsBlock::OnRequestResult(const DataRequestResultArgs& result) {
  PostsBlock::OnRequestResult(result);
  // The position is dropped with the first result, whether or not it brought data.
  if (const auto position = std::exchange(keptPosition, std::nullopt); position && result.newDataAdded) {
    // A shorter list limits it: a saved 3000 with a maximum of 2000 becomes 2000.
    ScrollRect()->SetScrollPosition(std::min(*position, ScrollRect()->MaxScrollPosition()));
  }
}

void V3BaseWallPostsBlock::SetCellData(ICell* cell, int cellIndex) {
  auto* card = cell->As<V3LocationWallPost>();
  if (!card) return;
  card->Initialize(Posts()[cellIndex], wallData);
  // A position without an entry yields 0, the first picture.
  card->SetLastSelectedPicture(lastSelectedPicture.value(cellIndex));
}

#include "moc_v3_base_wall_posts_block.cpp"
