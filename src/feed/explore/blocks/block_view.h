#pragma once

#include "engine/widgets/label.h"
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
  /// In place of the empty panel when the first page could not be had, with a way to try again.
  FIELD(QQuickItem*, failurePanel)
  FIELD(Label*, failureText)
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
  void ShowFailure(const QString& text);
  bool IsShowingFailure() const { return Objects::IsActiveSelf(failurePanel); }
  void ShowItems(IDataSource* source);

  void SetQuickLoading(bool loading);
  void SetHeaderShowing(bool showing);
  bool IsHeaderShowing() const { return Objects::IsActiveSelf(headerLoadingPanel); }

  Q_INVOKABLE void OnPressedTryAgain() { onTryAgain.Raise(); }
  Event<> onTryAgain;

 private:
  void Show(const QQuickItem* panel);
};
