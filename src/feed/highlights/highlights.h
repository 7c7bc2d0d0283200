#pragma once

#include "core/map/i_pins_manager.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/rest/path_item_asset.h"
#include "engine/widgets/button.h"
#include "feed/highlights/user_highlights_cloud.h"

/// The tour: a flight over the map from one highlight to the next, by arrows or by itself.
class Highlights : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, getHighlightsRequest)
  FIELD(QQuickItem*, myUIRoot)
  FIELD(QQuickItem*, shareButton)
  /// Previous, then next.
  LIST_FIELD(Button, leftRightArrows)
  FIELD(UserHighlightsCloud*, cloud)
  OPTIONAL_FIELD(double, minFocusDistance, 17)
  Q_PROPERTY(bool autoPlayNow MEMBER autoPlayNow NOTIFY autoPlayNowChanged)

 public:
  void Setup(const Args& args) override;

  Q_INVOKABLE void OnPressedPrev() { SetCurrentHighlight(curItem - 1); }
  Q_INVOKABLE void OnPressedNext();
  Q_INVOKABLE void OnPressedAutoplay();
  Q_INVOKABLE void OnPressedShare();
  Q_INVOKABLE void OnPressedHide();
  /// Flies to the current post again, in half the time.
  Q_INVOKABLE void OnLocationLoad();

 signals:
  void autoPlayNowChanged();

 protected:
  void OnDestroyed() override;

 private:
  Task RequestHighlightsData();
  void SetupFor(const PostRootData& page);
  void SetCurrentHighlight(int index);
  void UpdatePrevNextButtons();
  void CreateCurrentPin();
  Task AutoPlay();

  Inject<IWrldMapController> wrldMapController;
  Inject<IPinsManager> pinsManager;
  List<Ref<PostData>> highlights;
  QString continuationToken = "";
  int curItem = -1;
  bool autoPlayNow = false;
  bool noNeedRequest = false;
  double currentFocusDistance = 0;
  std::optional<LatLong> currentLatLong;
  Routine pageRequest;
  Routine autoPlay;
};
