#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

/// "2 / 5" over a pager: fades in while the page changes, and out a second after.
class WallPageCounter : public Component {
  Q_OBJECT
  FIELD(QQuickItem*, canvasGroup)
  FIELD(Label*, pagesText)
  OPTIONAL_FIELD(bool, hideGroupOnStart, false)

 public:
  int TotalPages() const { return totalPages; }
  void SetTotalPages(int count);
  /// Pages count from 0.
  void OnPageChanged(int pageNumber);
  void OnPageChangeStart();
  void OnPageChangeEnd(int pageNumber);

 protected:
  void OnStarted() override { canvasGroup->setOpacity(hideGroupOnStart ? 0 : 1); }

 private:
  int totalPages = 0;
  int currentPage = 0;
};
