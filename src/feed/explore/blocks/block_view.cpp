/*
 * Switches a block between its skeleton, empty, failure and list states. The four panels exclude
 * one another, and the list's cells and scrolling are turned off behind the empty and failure
 * panels.
 */
#include "feed/explore/blocks/block_view.h"

void BlockView::Show(const QQuickItem* panel) {
  for (QQuickItem* each : {skeletonPanel, emptyPanel, failurePanel, loadingPanel})
    Objects::SetActive(each, each == panel);
  const bool hasList = panel != emptyPanel && panel != failurePanel;
  scrollRect->SetCellsActive(hasList);
  scrollRect->SetScrollable(hasList);
}

void BlockView::ShowFailure(const QString& text) {
  failureText->SetText(text);
  Show(failurePanel);
}

void BlockView::ShowItems(IDataSource* source) {
  Show(loadingPanel);
  // The source is handed over only the first time; later results just reload the list.
  scrollRect->IsInitialized() ? scrollRect->ReloadData(true) : scrollRect->Initialize(source);
}

void BlockView::SetQuickLoading(bool loading) {
  Objects::SetActive(quickLoadingIndicator, loading);
  Objects::SetActive(noMoreIndicator, !loading);
}

void BlockView::SetHeaderShowing(bool showing) {
  // Without this check, a repeated call would reload the list for nothing.
  if (showing == IsHeaderShowing()) return;
  Objects::SetActive(headerLoadingPanel, showing);
  scrollRect->ReloadData(true);
}

QML_TYPE(BlockView)

#include "moc_block_view.cpp"
