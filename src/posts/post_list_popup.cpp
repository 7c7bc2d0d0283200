/*
 * Turns a list of posts into the rows of a scroll view and keeps their footer up to date. A cell
 * index counts the leading rows first, then the posts, then one footer, so each method that gets a
 * cell index takes the number of leading rows off before it touches `posts`. The scroll view asks
 * GetPrototypeCell what a row is made of and SetCellData to fill it, and the cards report back
 * through the event table.
 */
#include "posts/post_list_popup.h"

void PostListFooter::Show(bool loading, bool hasPosts) {
  // The two flags select exactly one of these four.
  quickLoadingIndicator->setVisible(loading && hasPosts);
  skeleton->setVisible(loading && !hasPosts);
  noMorePostIndicator->setVisible(!loading && hasPosts);
  emptyState->setVisible(!loading && !hasPosts);
  failureState->setVisible(false);
}

void PostListFooter::ShowFailure(const QString& text, std::function<void()> again) {
  // Clears the spinner, the skeleton and the empty state; the closing line that it turns on is
  // hidden again next.
  Show(false, true);
  noMorePostIndicator->setVisible(false);
  failureText->SetText(text);
  failureState->setVisible(true);
  tryAgain = std::move(again);
  tryAgainButton->setVisible(static_cast<bool>(tryAgain));
}

void PostListFooter::OnPressedTryAgain() {
  // Emptied before the call, so a second press does nothing, and a failure within `again` can
  // store a new action.
  const auto again = std::exchange(tryAgain, nullptr);
  if (!again) return;
  Show(true, false);
  again();
}

PostListPopup::PostListPopup() {
  events.On<ImageSelectionArgs>(PostEvents::IMAGE_SELECTED, [this](const ImageSelectionArgs& selection) {
    // With 2 leading rows, cell 5 holds post 3.
    posts.RememberPicture(selection.cellIndex - StartingDataIndex(), selection.imageIndex);
  });
}

void PostListPopup::OnPressedPostsOnTop() {
  if (scrollRectPosts->IsActive()) scrollRectPosts->ScrollToTopRight();
}

CellPrototype PostListPopup::GetPrototypeCell(int cellIndex) const {
  const auto leading = LeadingRows();
  if (leading.HasIndex(cellIndex)) return leading[cellIndex];
  const int index = cellIndex - leading.Count();
  // The index just past the last post is the footer's.
  return index < posts.Count() ? CellPrototype(TemplateFor(*posts[index])) : CellPrototype(loadingPanel);
}

void PostListPopup::SetCellData(ICell* cell, int cellIndex) {
  auto* card = cell->As<BasePostItem>();
  const int index = cellIndex - StartingDataIndex();
  // Leading rows and the footer hold no post and are left as they are.
  if (!card || index < 0 || index >= posts.Count()) return;
  BindCard(*card, posts[index]);
  posts.RestorePicture(index, *card);
}

void PostListPopup::CellCreated(int, ICell* cell, QQuickItem*) {
  if (auto* card = cell->As<BasePostItem>()) card->SetOneListener(this);
}

void PostListPopup::ReloadRows() {
  loadingPanel->Show(isLoadingPostsAtEnd, !posts.IsEmpty());
  scrollRectPosts->ReloadData(true);
}

void PostListPopup::DeleteAllPosts() {
  posts.Clear();
  scrollRectPosts->ResetData();
}

void PostListPopup::SetLoading(WallPostsDirection direction, bool loading) {
  if (direction == WallPostsDirection::Down) {
    // The footer has its row in every state, so the list need not be reloaded.
    isLoadingPostsAtEnd = loading;
    loadingPanel->Show(loading, !posts.IsEmpty());
  } else if (std::exchange(isLoadingPostsAtTop, loading) != loading) {
    // Reached only when the flag has changed; a repeated call with the same value costs no reload.
    ReloadRows();
  }
}

void PostListPopup::MarkEnds(WallPostsDirection direction, const PostRootData& page) {
  isLastPageDown = direction == WallPostsDirection::Down && page.data.empty();
  isLastPageUp = direction == WallPostsDirection::Up && page.data.empty();
}

QML_TYPE(PostListFooter)
#include "moc_post_list_popup.cpp"
