#pragma once

#include <QSet>

#include "core/data/feed_view_event_args.h"
#include "core/events/event_table.h"
#include "core/loaders/posts_request_manager.h"
#include "core/screens/ui_system.h"

/// Turns the wish to see a wall into the feed: it is the pager's source, and goes on to the nearby walls when this one
/// has no more posts. A wall without any opens its location page.
class WallPostsRequestSystem : public PostsRequestManager, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallData)
  FIELD(PathItemAsset*, getWallDataFromWallId)

 public:
  static constexpr char ON_OPEN_EMPTY_WALL[] = "OnOpenEmptyWall";
  static constexpr PostCategoryType ALL_CATEGORIES = EnumExtensions::GetAllValuesExceptNone();

  /// These return at once, so that `OverrideFeedViewArgs` can follow before the reply comes.
  WallPostsRequestSystem& RequestWallData(const LatLongAltitude& location, bool showFeed = true,
                                          PostCategoryType categoryType = ALL_CATEGORIES);
  WallPostsRequestSystem& RequestWallData(const QString& wallId, bool showFeed = true,
                                          PostCategoryType categoryType = ALL_CATEGORIES);
  void RequestWallPosts(Ref<WallData> wallData, bool showFeed = true, PostCategoryType postCategory = ALL_CATEGORIES);

  /// Says where the next feed opens. When the two ids differ, the second is a comment to show.
  void OverrideFeedViewArgs(const QString& mainPostId, const QString& focusedPostId, Ref<PostData> focusedPost = {});

  /// Hears the pager that it feeds.
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

 private:
  EventTable Events();
  void LeaveFeed();
  void FinishedProcessingResponse(const DataRequestResultArgs& result) override;
  Task LoadWall(RequestBuilder request, bool showFeed, PostCategoryType categoryType);
  void RequestPosts(WallPostsDirection direction);
  void MoveOnToNearbyWall();
  void OpenLocationPage();
  FeedViewEventArgs FeedArgs(bool newPostsAdded);
  void DeliverPosts();
  void OpenFeedViewPopup(const FeedViewEventArgs& args);
  void ShowComment(Ref<PostData> post, const QString& commentPostId);
  bool IsFeedViewOpen() const;

  Inject<IUISystem> uiSystem;
  Ref<WallData> currentRequestingWall;
  Ref<WallData> originalWallData;
  QSet<QString> addedPins;
  Weak<UIPopupBase> pager;
  bool showFeedView = false;
  FeedViewEventArgs currentRequestFeedArgs;
  PostCategoryType postCategoryType = ALL_CATEGORIES;
  /// Holds the loading icon from the request for a wall until its first page.
  ScopeGuard busy;
  Routine wallLoad;
  EventTable events = Events();
};
