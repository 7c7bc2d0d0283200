/*
 * Declares the popup that joins a category bar, the map and a feed pager. Results are stored by
 * category, and the selected category decides which of them the pager receives.
 */
#pragma once

#include "core/events/event_table.h"
#include "core/map/i_pins_manager.h"
#include "feed/location/place_header.h"
#include "feed/pager/v3_feed_view_popup.h"
#include "feed/pager/wall_categories_with_post_bar.h"
#include "map/camera/wrld_camera_animation.h"

/// A place without posts of its own: offers those of the area by category, in a feed pager that it keeps minimized.
class V3FeedViewEmptyPopup : public UIPopupBase, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  FIELD(PlaceHeader*, header)
  FIELD(QQuickItem*, backButton)
  FIELD(WallCategoriesWithPostBar*, exploreCategoryBar)
  FIELD(QQuickItem*, emptyPostsObject)
  FIELD(WrldCameraRotateAroundLocation*, wrldCameraRotateAnimation)

 public:
  V3FeedViewEmptyPopup();
  void Setup(const Args& args) override;
  void Close() override;
  void ShowAnimation(Callback onFinish, Callback onUpdate) override;
  void HideAnimation(Callback onFinish) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

 private:
  void PrepareDelivery(const PostCategoryResultArgs& result);
  Task OpenFeedMinimized(PostCategoryType category);
  void OpenFeed();
  void ShowCategory(PostCategoryType category);

  Inject<IPinsManager> pinsManager;
  // Weak because the pager can close by itself; null means that the next use must open one.
  Weak<V3FeedViewPopup> currentFeedView;
  // The delayed opening of the feed, checked so that a second result does not start another.
  Routine feedOpening;
  PostCategoryType currentSelectedCategory = PostCategoryType::NotSet;
  // Kept while the popup lives, so a category can be delivered again each time the feed is
  // maximized.
  QMap<PostCategoryType, FeedViewEventArgs> postCategoryResultsReceived;
  EventTable events;
};
