#pragma once

#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "engine/widgets/label.h"
#include "posts/post_list.h"
#include "ui/images/url_image.h"
#include "ui/list/data_source.h"
#include "ui/list/recyclable_scroll_rect.h"
#include "walls/wall_events.h"

/// One running broadcast in the strip.
class WallLiveStreamPostItem : public BaseCell, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, liveStreamTitle)
  FIELD(Label*, userName)
  FIELD(UrlImage*, userPicture)

 public:
  struct WallLiveStreamPostArgs {
    Ref<PostData> postData;
  };

  void Initialize(const Ref<PostData>& data);
  Q_INVOKABLE void OnClicked() { SendEvent(WallEvents::WALL_LIVE_STREAM_POST_CLICKED, WallLiveStreamPostArgs{post}); }

 private:
  Ref<PostData> post;
};

/// The strip of a wall's running broadcasts. It tells its listener whether it has any to show.
class WallPopupLiveStreams : public Component,
                             public IDataSource,
                             public ICustomEventListener,
                             public ICustomEventSender {
  Q_OBJECT
  FIELD(RecyclableScrollRect*, scrollRect)
  FIELD(QQmlComponent*, wallLiveStreamTemplate)
  FIELD(PathItemAsset*, getLiveStreamsRequest)
  OPTIONAL_FIELD(bool, canFetchAtPullToRefresh, true)
  OPTIONAL_FIELD(bool, canFetchAtScrollEnd, true)

 public:
  static constexpr int MAX_RETRIES_WITH_NO_RESULTS = 2;

  void Initialize(const Ref<SimpleWallData>& data);
  /// A page is on its way, as from `Initialize` until the first has come or failed.
  bool IsLoading() const { return load.IsRunning(); }
  /// Brings a broadcast that it holds into view; false when it holds none of that id.
  bool Show(const QString& postId);
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  int ItemsCount() const override { return postsData.Count(); }
  CellPrototype GetPrototypeCell(int) const override { return wallLiveStreamTemplate; }
  void SetCellData(ICell* cell, int cellIndex) override;
  bool IsCellSizeKnown() const override { return true; }
  void CellCreated(int cellIndex, ICell* cell, QQuickItem* cellGo) override;
  void PullToRefresh() override { RequestPosts(WallPostsDirection::Up); }
  void ReachedScrollEnd() override { RequestPosts(WallPostsDirection::Down); }

 private:
  void RequestPosts(WallPostsDirection direction);
  Task Load(WallPostsDirection direction);
  /// Tells whether the page brought anything new.
  bool TakePage(const PostRootData& page, WallPostsDirection direction);
  void OnRequestFailed(const struct RequestFailure& failure);
  void TellIfEmpty();

  Ref<SimpleWallData> wallData;
  PostList postsData;
  QString downContinuationToken;
  QString upContinuationToken;
  bool hasMorePostsAtEnd = true;
  Routine load;
  EventTable Events();
  EventTable events = Events();
};
