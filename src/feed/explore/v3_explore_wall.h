#pragma once

#include "core/screens/records/feed_screens.h"
#include "feed/explore/block_pages.h"
#include "ui/popups/wall_popup_base.h"

/// What is around the visible part of the map: its posts, friends' posts and communities.
class V3ExploreWall : public WallPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(BlockPages*, pages)

 public:
  void Setup(const Args& args) override { pages->StartOn(args.Opened<ExploreWallArgs>().page); }
  Q_INVOKABLE void OnClickCreateNewPost();
  Q_INVOKABLE void ShowSearchPopup();
  Q_INVOKABLE void ScrollToTop() { pages->Current()->ScrollToTop(); }

 private:
  void OnShowingOver() override { pages->Initialize({}); }
  void OnDestroyed() override;
};

/// Lets the header that it lies in scroll away with the area's grid, and brings both back when the page changes.
class V3ExploreScrollHeaderController : public Component {
  Q_OBJECT
  FIELD(RecyclableScrollRect*, areaList)
  /// Shown on the area's page; the other pages show the separator.
  FIELD(QQuickItem*, categoriesBar)
  FIELD(QQuickItem*, noCategoriesSeparator)
  FIELD(V3ExploreWallBlockTypeSelector*, exploreWallBlockTypeSelector)

  void OnCreated() override;
  void LateUpdate() override;
};
