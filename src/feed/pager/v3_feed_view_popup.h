#pragma once

#include "core/data/feed_view_event_args.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/screens/back_key.h"
#include "core/screens/ui_popup_base.h"
#include "feed/pager/feed_pages.h"
#include "ui/list/recyclable_scroll_rect.h"

/// The full-screen feed: one post to a page. It owns no data, but asks its source for more; see `FeedEvents`. Opened
/// without a delivery, it waits for a source that calls `SetOneListener` and delivers later.
class V3FeedViewPopup : public UIPopupBase,
                        public IDataSource,
                        public IPageSource,
                        public ICustomEventListener,
                        public ICustomEventSender {
  Q_OBJECT
  FIELD(RecyclableScrollRect*, scrollRect)
  FIELD(V3FeedViewLoadingCellController*, skeletonGo)
  FIELD(QQmlComponent*, feedItemTextTemplate)
  FIELD(QQmlComponent*, feedItemAttachmentTemplate)
  FIELD(QQmlComponent*, experienceItemTextTemplate)
  FIELD(QQmlComponent*, experienceItemAttachmentTemplate)
  FIELD(QQmlComponent*, feedLoadingPostTemplate)
  FIELD(BackKeyHandler*, backKey)
  FIELD(bool, canFetchAtScrollEnd)
  FIELD(bool, canFetchAtPullToRefresh)

 public:
  V3FeedViewPopup();
  void Setup(const Args& args) override;
  void Close() override;
  void CloseToTop() override;
  void OnBack() override;
  void Minimize(double heightFactor, bool instant) override;
  void Maximize() override;
  Q_INVOKABLE void OnCloseClicked();
  Q_INVOKABLE void ScrollToTop() { scrollRect->ScrollToTopRight(); }

  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  int ItemsCount() const override { return postsData.Count() + latest.hasMorePostsAtEnd; }
  int ExtraItemsVisible() const override { return 5; }
  bool IsCellSizeKnown() const override { return true; }
  double GetCellSize(int) const override { return canvasHeight; }
  CellPrototype GetPrototypeCell(int cellIndex) const override;
  void CellCreated(int cellIndex, ICell* cell, QQuickItem* cellGo) override;
  void SetCellData(ICell* cell, int cellIndex) override;
  void PullToRefresh() override;
  void PushToClose() override;
  void LastItemInScrollIsVisible() override;

  void PageWillFocus(int cellIndex, bool isNextPage, ICell* cell, QQuickItem* rect, QPointF originalPosition) override;
  void PageWillUnFocus(int cellIndex, bool isNextPage, ICell* cell, QQuickItem* rect) override;

 private:
  void OnShowingOver() override { HandleSavedArgs(); }
  void PopupCloseAnimationFinished() override;

  void HandleSavedArgs();
  Task HandleFeedEventArgs(FeedViewEventArgs args);
  void ShowPosts(List<Ref<PostData>> posts, WallPostsDirection direction);
  void FocusPost(const PostData& post);
  void Leave();
  bool StaysOpen() const { return latest.feedViewWallType == FeedViewWallType::EmptyExploreArea; }
  Ref<CommunityData> CommunityOf(const PostData& post) const;
  V3FeedBasePost* PostPage(int cellIndex, ICell* cell) const;

  List<Ref<PostData>> postsData;
  /// By page, the attachment that the user chose last.
  QMap<int, int> lastSelectedPicture;
  /// The delivery handled last.
  FeedViewEventArgs latest;
  /// The delivery given at opening, which waits for the end of the animation.
  std::optional<FeedViewEventArgs> savedFeedViewEventArgs;
  double canvasHeight = 0;
  bool showLocationPopup = false;
  EventTable events;
};
