#pragma once

#include "engine/scroll/snap_pager.h"
#include "ui/widgets/wall_page_counter.h"

/// A page counter that follows a pager by itself.
class PagerCounter : public WallPageCounter {
  Q_OBJECT
  FIELD(SnapPager*, pager)

 protected:
  void OnCreated() override;

 private:
  void ShowPage();
};
