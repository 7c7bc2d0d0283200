#pragma once

#include "core/screens/ui_popup_base.h"
#include "engine/scroll/snap_pager.h"

/// The pages that introduce the app, each with a picture over the map.
class V3HomeTutorial : public UIPopupBase {
  Q_OBJECT
  FIELD(SnapPager*, horizontalScrollSnap)
  /// One for each page.
  LIST_FIELD(QQuickItem, mapOverlays)
  OPTIONAL_FIELD(double, fadeInAnimationTime, 0.25)
  OPTIONAL_FIELD(double, fadeOutAnimationTime, 0.3)

 public:
  void Setup(const Args& args) override;
  void Close() override;
  Q_INVOKABLE void OnNextClicked();
  Q_INVOKABLE void OnSkipClicked() { Close(); }

  Event<> onHide;

 private:
  void OnPageChanged(int page);
  void FadeOverlay(int page, double opacity, double seconds);

  int currentPage = -1;
};
