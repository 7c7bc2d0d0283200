/*
 * Reduces a post to one headline and to the two gradient colours of a category looked up in the
 * current user's profile.
 */
#include "feed/pager/post_looks.h"

#include "core/helpers/graphics_helper.h"
#include "core/profile/i_user_profile.h"
#include "engine/scene/container.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "posts/post_text.h"

namespace PostLooks {

// An entry may combine several flags, so it matches when its own set includes the one asked for;
// list order decides between several matches.
Ref<PostCategoryData> FindCategory(PostCategoryType category) {
  return Inject<IUserProfile>()->PostCategories().Find(
      [=](const auto& entry) { return HasFlag(entry->category, category); });
}

QString Headline(const PostData& post) {
  if (!post.checkin) return StripMarkup(post.text);
  return AuthorLine(post);
}

void ShowAsText(const PostData& post, Label* text, Panel* background) {
  text->SetText(Headline(post));
  // Without a matching category the background keeps the gradient it already had.
  if (const auto category = FindCategory(post.category)) {
    background->SetGradient(GraphicsHelper::ColorFromHTML(category->newGradient1),
                            GraphicsHelper::ColorFromHTML(category->newGradient2));
  }
}

}  // namespace PostLooks
