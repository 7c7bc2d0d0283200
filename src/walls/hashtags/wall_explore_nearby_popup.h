#pragma once

#include "core/data/search_data.h"
#include "core/rest/request.h"
#include "engine/widgets/toggle.h"
#include "posts/post_list_popup.h"

/// The top or the recent posts around the user, or those of a trending hashtag.

class WallExploreNearbyPopup : public PostListPopup, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDiscoverRequest)
  FIELD(PathItemAsset*, getWallDiscoverTopRequest)
  FIELD(PathItemAsset*, getTrendingHashtagRequest)
  FIELD(PathItemAsset*, getHashtagPostRequest)
  FIELD(QQuickItem*, tabsLayer)
  FIELD(QQuickItem*, hashtagLayer)
  FIELD(QQuickItem*, headerLoadingPanel)
  /// Its object is the parent of the chips.
  FIELD(ToggleGroup*, hashtagToggleGroup)
  FIELD(QQmlComponent*, exploreHashtagTemplate)
  /// How far the pointer must travel for a pull to ask for newer posts.
  OPTIONAL_FIELD(double, swipeThreshold, 250)

 public:
  enum class ExploreType { Top, Recent };

  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressTopPosts(bool value);
  Q_INVOKABLE void OnPressRecentPosts(bool value);

 protected:
  void OnDestroyed() override;
  List<QQuickItem*> LeadingRows() const override;
  void BindCard(BasePostItem& card, const Ref<PostData>& post) override;

 private:
  Task StartUp();
  /// Tells whether the hashtag `focus` is among the chips, and chooses it.
  Async<bool> LoadTrendingHashtags(QString focus);
  void OnPressHashtag(bool toggle, const QString& hashtag);
  void SelectTab(ExploreType type);
  void StartOver();
  void RequestPosts(const QString& continuationToken, WallPostsDirection direction);
  RequestBuilder PageRequest(WallPostsDirection direction) const;
  Task LoadPage(QString continuationToken, WallPostsDirection direction);
  void WatchSwipes();
  void OnScroll();

  ExploreType exploreType = ExploreType::Top;
  QString selectedHashtag;
  int hashTagsCount = 0;
  double firstMouseTouchY = 0;
  bool hasSwipe = false;
  /// Only the latest page counts: asking for another ends this one's wait.
  Routine pageLoad;
};
