#pragma once

#include "core/loaders/posts_request_manager.h"
#include "engine/widgets/picture.h"
#include "feed/explore/cells/grid_posts.h"
#include "walls/board/wall_categories_bar.h"

/// The first page of one category.
struct PostCategoryResultArgs {
  PostCategoryType categoryType = PostCategoryType::NotSet;
  Ref<PostRootData> postRootData;
};

/// A chip that shows one post of its category.
class WallSingleCategoryWithPostController : public WallSingleCategoryItemBase {
  Q_OBJECT
  FIELD(V3ExploreWallAttachmentPost*, attachmentPost)
  FIELD(Panel*, categoryBg)
  FIELD(Picture*, categoryIcon)
  FIELD(Label*, categoryText)
  FIELD(Panel*, gradientOverlay)
  FIELD(Panel*, postTextBg)
  FIELD(Label*, postText)
  FIELD(QQuickItem*, loadingObject)

 public:
  /// `args` is [PostData]; without one the chip hides.
  void Initialize(WallCategoriesBar* bar, const Ref<PostCategoryData>& data, const Args& args) override;
  void OnClicked(bool isOn) override;

 private:
  Ref<PostData> postData;
};

/// A chip for each category that has posts in the visible part of the map.
class WallCategoriesWithPostBar : public WallCategoriesBar {
  Q_OBJECT
  FIELD(PostsRequestManager*, postsRequestManager)

 public:
  PostCategoryType Initialize(PostCategoryType categories) override;
  WallSingleCategoryItemBase* InstantiateTemplate(const Ref<PostCategoryData>& categoryData) override;
  void RequestPostsForArea();

 private:
  /// Fills or hides the first chip that still waits, whatever its category; `page` is absent after a failure.
  void OnReceiveCallback(const Ref<PostCategoryData>& category, const Ref<PostRootData>& page);

  List<WallSingleCategoryItemBase*> itemList;
  List<Ref<PostCategoryData>> createdCategoryData;
  int runningRequests = 0;
  bool hasResult = false;
};
