/*
 * Ties one wall to a list of posts shown in a popup, with strips, a writing row and category chips
 * above them. Loading, paging and jumps run as coroutines that work together through the fields at
 * the end: the wall must be there before posts are requested, a page request records its outcome
 * in firstPosts, and a jump waits for that outcome. The jump then leaves its target in
 * scrollToData, which ScrolledToCell picks up when the list arrives.
 */
#pragma once

#include "core/data/screen_modes.h"
#include "core/notifications/notification_content.h"
#include "core/rest/request.h"
#include "map/pins/building_picker.h"
#include "posts/post_list_popup.h"
#include "walls/board/integrations_tab_controller.h"
#include "walls/board/scroll_to_data.h"
#include "walls/board/wall_categories_bar.h"
#include "walls/board/wall_header.h"
#include "walls/board/wall_new_post_block.h"
#include "walls/board/wall_popup_live_streams.h"

/// The board of one wall.
class WallPopup : public PostListPopup, public IPostScreen, public IWallModeClosable {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataRequest)
  FIELD(PathItemAsset*, getWallDataRequestFromWallId)
  FIELD(PathItemAsset*, getPostsDataRequest)
  FIELD(PathItemAsset*, getPostsDataForEpisodeRequest)
  FIELD(PathItemAsset*, getPostsAroundPost)
  FIELD(QQmlComponent*, integrationPostItemTemplate)
  FIELD(WallHeader*, header)
  FIELD(QQuickItem*, liveStreamsBlock)
  FIELD(QQuickItem*, integrationsBlock)
  FIELD(WallNewPostBlock*, newPostBlock)
  FIELD(QQuickItem*, headerLoadingPanel)
  FIELD(WallPopupLiveStreams*, wallPopupLiveStreams)
  FIELD(IntegrationsTabController*, integrationsTabController)
  FIELD(WallCategoriesBar*, categoriesBarController)
  /// The bar sits in its row, or in the holder over the list once that row has scrolled past the top.
  FIELD(QQuickItem*, categoriesBar)
  FIELD(QQuickItem*, categoriesBarContainer)
  FIELD(QQuickItem*, categoriesBarFixedHolder)
  FIELD(QQuickItem*, searchBlockElement)

 public:
  static constexpr double SEARCH_MINIMIZE_SIZE = 0.875;

  WallPopup();
  void Setup(const Args& args) override;
  // May be called before the wall or its posts have come, as the jump waits for them. `hideAfter`
  // has an effect only together with `openComments`.
  void ShowPost(const QString& postID, const QString& continuationToken, bool openComments, const QString& commentId,
                bool hideAfter) override;
  void Close() override;
  void CloseAs(WallMode mode) override;
  WallMode Mode() const { return wallMode; }
  void SetSearchMinimized();
  void AddDragListener(Callback dragUpCallback, Callback dragDownCallback);
  void RemoveDragListeners();
  Q_INVOKABLE void OnPressPostHere();

  void PullToRefresh() override;
  void ReachedScrollEnd() override;
  void ScrolledToCell(ICell* cell, int cellIndex) override;

 protected:
  void OnShowingOver() override;
  void OnBeginMinimize() override;
  void OnBeginMaximize() override;
  void OnEndMaximize() override;
  void OnDestroyed() override;
  List<QQuickItem*> LeadingRows() const override;
  QQmlComponent* TemplateFor(const PostData& post) const override;
  void BindCard(BasePostItem& card, const Ref<PostData>& post) override;

 private:
  /// How the wait for the wall's first posts has ended.
  enum class FirstPosts { Awaited, Created, None, Failed };

  void LateUpdate() override;
  Task StartList();
  Task RequestWallInfo();
  void OnReceiveWallData(Ref<WallData> data, bool requestPosts);
  bool IsUserRestricted() const;
  void ShowLeadingRow(bool& shown, bool show);

  Task SetupAsSearchedWall();

  // Paging and jumps are in wall_popup_posts.cpp.
  Task RequestPostsInfo(QString continuationToken, WallPostsDirection direction);
  void RequestNextPage(WallPostsDirection direction);
  void NoteFirstPosts(FirstPosts outcome);
  void CategoryChanged(PostCategoryType category);
  Task ShowPostsForEpisode(Ref<EpisodeData> episode);
  void AddNewPost(const Ref<PostData>& post);
  void RemovePost(const QString& postId);
  void StartJump(const QString& postId, const QString& continuationToken, const ScrollToData& arrival);
  Task JumpToPost(QString postId, QString continuationToken, ScrollToData arrival);
  void ScrollToPost(const QString& postId, const ScrollToData& arrival);
  void RevealList();

  WallMode wallMode = WallMode::Normal;
  LatLongAltitude location;
  // The id given at opening. If it is empty and no wall was handed in, the wall is looked up by
  // `location`.
  QString wallId;
  // Null until the wall is handed in or fetched. RequestPostsInfo and IsUserRestricted need it, so
  // they may run only after that.
  Ref<WallData> wallData;
  // When set, pages come from the episode's request instead of the wall's.
  Ref<EpisodeData> selectedEpisode;
  PostCategoryType currentSelectedCategory = PostCategoryType::NotSet;
  bool hasIntegrations = false;
  bool hasLiveStreams = false;
  // False only while a searched board has not yet been maximized.
  bool postsWanted = true;
  FirstPosts firstPosts = FirstPosts::Awaited;
  RequestHandle pageRequest;
  Routine showPostRoutine;
  // Keeps the screen busy from ShowPost until RevealList or Close.
  ScopeGuard jumpBusy;
  // Holds a value only while the list travels to a post; a drag or the arrival empties it.
  std::optional<ScrollToData> scrollToData;
  // Checked on arrival, because rows added on the way can put another post at the target index.
  QString scrollToPostId;
};
