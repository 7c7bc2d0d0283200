#pragma once

#include "core/screens/ui_popup_base.h"

/// The base of the screens that page through posts.
class WallPopupBase : public UIPopupBase {
  Q_OBJECT

 public:
  bool IgnoreScrollMove() const { return ignoreScrollMove; }

 protected:
  /// Holds paging by scrolling off while a page request or a jump runs.
  bool ignoreScrollMove = false;
};
