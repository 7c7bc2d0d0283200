#pragma once

#include "core/data/post_data.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "feed/pager/v3_feed_mini_map.h"

/// Offers a post's place on the app's map or on an outside one.
class V3FeedPostMapPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(V3FeedMiniMap*, miniMap)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnGoToLocationClicked();
  Q_INVOKABLE void OnOpenMap();

 private:
  QString wallId;
  /// Of the post, or else of its wall; absent when neither has one.
  Ref<GeoPointData> position;
};

/// A post's menu in the feed, from which it is reported.
class V3FeedPostPropertiesPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, sendReportRequest)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnReportClicked() { Run(Report()); }

 private:
  Task Report();

  Ref<SimpleWallData> wallData;
  Ref<PostData> postData;
};
