#pragma once

#include "ui/list/cell_window.h"

/// Sends the page source, if there is one, its notices with whatever cell a page has at that moment.
class PageNotices {
 public:
  explicit PageNotices(const CellWindow& window) : window(window) {}

  void Bind(IPageSource* pageSource) { source = pageSource; }

  void WillFocus(int page, bool isNextPage) const;
  void Focused(int page, bool isNextPage) const;
  void WillUnFocus(int page, bool isNextPage) const;
  void UnFocused(int page, bool isNextPage) const;

 private:
  /// The anchored position of a page's start corner in the content.
  QPointF OriginalPosition(int page) const;

  const CellWindow& window;
  IPageSource* source = nullptr;
};
