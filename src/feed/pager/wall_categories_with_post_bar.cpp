/*
 * Fills a bar of category chips with one post each from the visible part of the map.
 * `InstantiateTemplate` records each chip and its category, `RequestPostsForArea` then sends one
 * request for each recorded category, and `OnReceiveCallback` gives each reply to the next chip
 * not yet filled. Chips thus stand in the order of the replies, not of the categories. A chip
 * whose reply holds no usable post hides itself.
 */
#include "feed/pager/wall_categories_with_post_bar.h"

#include "core/helpers/graphics_helper.h"
#include "feed/explore/explore_blocks.h"
#include "feed/feed_events.h"
#include "feed/pager/post_looks.h"

void WallSingleCategoryWithPostController::Initialize(WallCategoriesBar* bar, const Ref<PostCategoryData>& data,
                                                      const Args& args) {
  using GraphicsHelper::ColorFromHTML;
  WallSingleCategoryItemBase::Initialize(bar, data, args);
  // Set before the post is checked, so that a chip hidden for lack of a post also counts as filled
  // and the next reply goes to the chip after it.
  isInitialized = true;
  postData = args.Record<PostData>(0);
  if (!postData) return SetActive(false);

  const bool hasMedia = !postData->attachments.empty();
  attachmentPost->SetActive(hasMedia);
  postTextBg->SetActive(!hasMedia);
  hasMedia ? attachmentPost->Initialize(postData) : postText->SetText(PostLooks::Headline(*postData));
  GraphicsHelper::SetUpCategoryIcon(*data, gradientOverlay, categoryIcon);
  categoryText->SetText(data->category == PostCategoryType::None ? "All" : EnumName(data->category));
  categoryBg->SetColor(ColorFromHTML(data->color2));
  postTextBg->SetColor(ColorFromHTML(data->color2));
  postText->SetColor(ColorFromHTML(data->color1));
  Objects::SetActive(loadingObject, false);
}

void WallSingleCategoryWithPostController::OnClicked(bool isOn) {
  if (isOn && postData) categoriesBarController->SetSelectedCategory(postCategoryData);
}

PostCategoryType WallCategoriesWithPostBar::Initialize(PostCategoryType categories) {
  // Both lists are emptied together, so that a chip and its category keep the same index, and
  // before the base runs, since clearing them later would lose any chip it adds.
  itemList.clear();
  createdCategoryData.clear();
  postsRequestManager->Init();
  return WallCategoriesBar::Initialize(categories);
}

WallSingleCategoryItemBase* WallCategoriesWithPostBar::InstantiateTemplate(const Ref<PostCategoryData>& categoryData) {
  itemList.push_back(WallCategoriesBar::InstantiateTemplate(categoryData));
  createdCategoryData.push_back(categoryData);
  return itemList.back();
}

void WallCategoriesWithPostBar::RequestPostsForArea() {
  constexpr auto DOWN = WallPostsDirection::Down;
  hasResult = false;
  // Set in full before the first request, so that an early reply cannot bring the count to zero
  // while others are still to be sent.
  runningRequests = createdCategoryData.Count();
  RequestParameters parameters = VisibleAreaParameters();
  parameters.insert({{"wallId", EMPTY_GUID}, {"direction", ToText(DOWN)}});
  for (const auto& data : createdCategoryData) {
    parameters["category"] =
        ToText(data->category == PostCategoryType::None ? PostCategoryType::NotSet : data->category);
    // Each category's first page on its own: through the list, each would be read against the others.
    postsRequestManager->RequestFirstPage(parameters, [=, this](const auto& page) { OnReceiveCallback(data, page); });
  }
}

void WallCategoriesWithPostBar::OnReceiveCallback(const Ref<PostCategoryData>& category,
                                                  const Ref<PostRootData>& page) {
  auto posts = page ? page->data : List<Ref<PostData>>();
  // Done before the first post is picked, so a page of deleted posts counts as empty and its chip
  // hides.
  posts.RemoveIf([](const auto& post) { return !post || post->deleted; });
  if (auto* item = itemList.Find([](const auto* chip) { return !chip->IsInitialized(); })) {
    item->Initialize(this, category, {posts.empty() ? nullptr : posts.front()});
    if (!posts.empty()) {
      hasResult = true;
      SendEvent(CategoryEvents::EXPLORE_CATEGORY_REQUEST_RECEIVED,
                PostCategoryResultArgs{category->category, MakeRef<PostRootData>({.data = posts})});
    }
  }
  // Failed and empty replies count down too. With three categories the count goes 2, 1, 0, and
  // only at 0 is it known that no chip got a post.
  if (--runningRequests <= 0 && !hasResult) SendEvent(CategoryEvents::ON_NO_RESULT);
}

QML_TYPE(WallSingleCategoryWithPostController)
QML_TYPE(WallCategoriesWithPostBar)

#include "moc_wall_categories_with_post_bar.cpp"
