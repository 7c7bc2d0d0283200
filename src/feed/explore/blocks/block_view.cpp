#include "feed/explore/blocks/block_view.h"

void BlockView::Show(const QQuickItem* panel) {
  for (QQuickItem* each : {skeletonPanel, emptyPanel, loadingPanel}) Objects::SetActive(each, each == panel);
  Objects::SetActive(scrollRect->Content(), panel != emptyPanel);
  scrollRect->SetScrollable(panel != emptyPanel);
}

void BlockView::ShowItems(IDataSource* source) {
  Show(loadingPanel);
  scrollRect->IsInitialized() ? scrollRect->ReloadData(true) : scrollRect->Initialize(source);
}

void BlockView::SetQuickLoading(bool loading) {
  Objects::SetActive(quickLoadingIndicator, loading);
  Objects::SetActive(noMoreIndicator, !loading);
}

void BlockView::SetHeaderShowing(bool showing) {
  if (showing == IsHeaderShowing()) return;
  Objects::SetActive(headerLoadingPanel, showing);
  scrollRect->ReloadData(true);
}

QML_TYPE(BlockView)

#include "moc_block_view.cpp"
