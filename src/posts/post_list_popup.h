#pragma once

#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "posts/base_post_item.h"
#include "posts/post_list.h"
#include "ui/list/data_source.h"
#include "ui/list/recyclable_scroll_rect.h"
#include "ui/popups/wall_popup_base.h"

/// The last row of a list of posts: a spinner while older ones load, else a closing line or the empty state.
class PostListFooter : public Widget {
  Q_OBJECT
  FIELD(QQuickItem*, quickLoadingIndicator)
  FIELD(QQuickItem*, noMorePostIndicator)
  FIELD(QQuickItem*, skeleton)
  FIELD(QQuickItem*, emptyState)
  FIELD(QQuickItem*, failureState)
  FIELD(Label*, failureText)
  FIELD(QQuickItem*, tryAgainButton)

 public:
  void Show(bool loading, bool hasPosts);
  /// In place of the empty state, when what the list needed could not be had; with `tryAgain`, a button offers it.
  void ShowFailure(const QString& text, std::function<void()> tryAgain = {});
  Q_INVOKABLE void OnPressedTryAgain();

 private:
  std::function<void()> tryAgain;
};

/// A screen whose list is some leading rows, then post cards, then a footer.
class PostListPopup : public WallPopupBase, public IDataSource, public ICustomEventListener {
  Q_OBJECT
  FIELD(RecyclableScrollRect*, scrollRectPosts)
  FIELD(QQmlComponent*, postItemTemplate)
  FIELD(PostListFooter*, loadingPanel)

 public:
  static constexpr char CANNOT_GET_POSTS[] = "Cannot get posts for this wall";
  /// The rows kept ready beyond each edge of the view.
  static constexpr int EXTRA_CARDS = 4;

  PostListPopup();

  const PostList& Posts() const { return posts; }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }
  Q_INVOKABLE void OnPressedPostsOnTop();

  int ItemsCount() const override { return StartingDataIndex() + posts.Count() + 1; }
  CellPrototype GetPrototypeCell(int cellIndex) const override;
  void SetCellData(ICell* cell, int cellIndex) override;
  int ExtraItemsVisible() const override { return EXTRA_CARDS; }
  void CellCreated(int cellIndex, ICell* cell, QQuickItem* cellGo) override;

 protected:
  virtual List<QQuickItem*> LeadingRows() const { return {}; }
  virtual QQmlComponent* TemplateFor(const PostData& post) const { return postItemTemplate; }
  virtual void BindCard(BasePostItem& card, const Ref<PostData>& post) = 0;

  /// The row of the first post.
  int StartingDataIndex() const { return LeadingRows().Count(); }
  void ReloadRows();
  void DeleteAllPosts();
  /// `Up` adds or drops the header's loading row, `Down` switches the footer.
  void SetLoading(WallPostsDirection direction, bool loading);
  /// Notes that a page has come: an empty one ends its direction, and any page reopens the other.
  void MarkEnds(WallPostsDirection direction, const PostRootData& page);

  /// What the cards tell: their attachment pages, which this remembers, and what a derived screen binds.
  EventTable events;

  PostList posts;
  /// The last page received, whose token continues in both directions.
  Ref<PostRootData> postRootData;
  bool isLastPageUp = false;
  bool isLastPageDown = false;
  bool isLoadingPostsAtTop = false;

 private:
  bool isLoadingPostsAtEnd = true;
};
