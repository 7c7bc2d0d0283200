#pragma once

#include "core/data/category_data.h"
#include "core/data/post_data.h"

class Label;
class Panel;

/// How the pages of the feed and the thumbnails present a post.
namespace PostLooks {
/// The first of the user's categories that contains `category`; absent without one.
Ref<PostCategoryData> FindCategory(PostCategoryType category);
/// The post's text without markup, or for a check-in who checked in.
QString Headline(const PostData& post);
/// The headline on the gradient of the post's category.
void ShowAsText(const PostData& post, Label* text, Panel* background);
}  // namespace PostLooks
