/*
 * Shows a post's wall address and category pin on a small card, and opens the map popup for the
 * same post when clicked.
 */
#include "feed/pager/v3_feed_mini_map.h"

#include "core/helpers/graphics_helper.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/feed_screens.h"
#include "core/screens/ui_system.h"
#include "feed/pager/post_looks.h"

void V3FeedMiniMap::Initialize(Ref<PostData> post) {
  // Kept even for a post without a wall, since OnMapClick passes it on.
  postData = post;
  if (!post->wall) return;
  minimapAddressLabel->SetText(post->wall->address);
  const auto flags = EnumExtensions::GetFlags(post->wall->categories);
  // A wall may have several categories but the pin shows one, the first flag listed, or None.
  if (const auto category = PostLooks::FindCategory(flags.empty() ? PostCategoryType::None : flags.front())) {
    GraphicsHelper::SetUpCategoryIcon(*category, pinGradient, pinCategoryImage);
  }
}

void V3FeedMiniMap::OnMapClick() { Inject<IUISystem>()->Open(FeedPostMapArgs{postData->wall, postData}, true); }

QML_TYPE(V3FeedMiniMap)

#include "moc_v3_feed_mini_map.cpp"
