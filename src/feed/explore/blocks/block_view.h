#pragma once

#include "ui/list/recyclable_scroll_rect.h"

/// What a block shows: its list, with the skeleton, the empty state and the loading rows at both ends.
class BlockView : public Widget {
  Q_OBJECT
  FIELD(RecyclableScrollRect*, scrollRect)
  FIELD(QQmlComponent*, cellTemplate)
  /// In a grid, the cell of a post without attachments.
  OPTIONAL_FIELD(QQmlComponent*, textCellTemplate, nullptr)
  OPTIONAL_FIELD(QQuickItem*, skeletonPanel, nullptr)
  FIELD(QQuickItem*, emptyPanel)
  /// The row above the list during a pull to refresh; the template makes room for it while it shows.
  FIELD(QQuickItem*, headerLoadingPanel)
  /// The row under the list, which holds the two indicators.
  FIELD(QQuickItem*, loadingPanel)
  FIELD(QQuickItem*, quickLoadingIndicator)
  FIELD(QQuickItem*, noMoreIndicator)

 public:
  RecyclableScrollRect* ScrollRect() const { return scrollRect; }
  QQmlComponent* CellTemplate() const { return cellTemplate; }
  QQmlComponent* TextCellTemplate() const { return textCellTemplate; }

  void ShowSkeleton() { Show(skeletonPanel); }
  void ShowEmpty() { Show(emptyPanel); }
  void ShowItems(IDataSource* source);

  void SetQuickLoading(bool loading);
  void SetHeaderShowing(bool showing);
  bool IsHeaderShowing() const { return Objects::IsActiveSelf(headerLoadingPanel); }

 private:
  void Show(const QQuickItem* panel);
};
