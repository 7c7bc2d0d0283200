/*
 * Fills the overlay of a post page and handles its share, address and back actions. Initialize
 * shows the post, decides whether its text belongs on the overlay and sets the category title, a
 * step that subclasses replace. The read-more button is settled a frame later, once the text has
 * been set.
 */
#include "feed/pager/v3_feed_front_panel.h"

#include "core/helpers/constants.h"
#include "core/helpers/graphics_helper.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/walls_screens.h"
#include "core/tracking/events_tracking_system.h"
#include "feed/pager/feed_events.h"
#include "feed/pager/feed_pages.h"
#include "feed/pager/post_looks.h"

namespace {
constexpr int COLLAPSED_LINES = 3;
}  // namespace

void V3FeedFrontPanel::OnCreated() {
  // Subscribed once on creation, since Initialize can run for many posts and would add a
  // subscription each time.
  addressLinkHandler->OnAddressLinkClicked.Subscribe(this, &V3FeedFrontPanel::OnAddressClicked);
}

void V3FeedFrontPanel::Initialize(Ref<PostData> post, V3FeedBasePost* cell, Ref<ExperienceTypeData>,
                                  Ref<CommunityData>) {
  postController = cell;
  // Must precede HasOverlayText and the title, which read the post and wall being shown.
  Show(post, post->wall);
  Objects::SetActive(postTextGo, HasOverlayText());
  if (HasOverlayText()) {
    postText->SetMarkup(post->text);
    Run(CheckPostTextLineCount());
  }
  SetCategoryIconWithTitle();
}

Task V3FeedFrontPanel::CheckPostTextLineCount() {
  // The label needs a frame to lay out the new text before its line count can be used. Three
  // untruncated lines hide the button, a fourth shows it.
  co_await NextFrame();
  Objects::SetActive(readMoreLessButton, postText->IsTruncated() || postText->LineCount() > COLLAPSED_LINES);
}

void V3FeedFrontPanel::SetCategoryIconWithTitle() {
  const auto category = PostLooks::FindCategory(postData->category);
  // Without a category the icon and title stay as they were.
  if (!category) return;
  GraphicsHelper::SetUpCategoryIcon(*category, categoryBg, categoryIcon);
  const QString kind = category->category == PostCategoryType::None ? "General" : EnumName(category->category);
  // The wall's name is preferred, then its address; a post without a wall gets an empty place.
  const QString place = !wallData ? QString() : wallData->name.isEmpty() ? wallData->address : wallData->name;
  titleText->SetMarkup(Title(category->newGradient1, kind, place));
}

QString V3FeedFrontPanel::Title(const QString& color, const QString& kind, const QString& place) const {
  // Kind and place are escaped because they are plain text set into markup: a name such as "A<B"
  // would otherwise be read as a tag.
  return Format("<color={0}>{1}</color> @ <link=address><color={2}>{3}</color></link>", color, EscapeMarkup(kind),
                addressColor.name(), EscapeMarkup(place));
}

void V3FeedFrontPanel::SharePost(bool toInstagram) {
  uiSystem->Open(WallPostShareArgs{
      .author = postData->userInfo, .text = postData->text, .picture = postController->GetShareImage()});
}

void V3FeedFrontPanel::OnAddressClicked() {
  uiSystem->ShowPopup(Constants::POPUP_FEED_VIEW_POST_MAP, true, {wallData, postData});
}

void V3FeedFrontPanel::OnBackClick() {
  feedAnimatorController->IsReadMore() ? feedAnimatorController->SetReadMore(false)
                                       : SendEvent(FeedEvents::EXIT_FEED_VIEW);
}

QML_TYPE(V3FeedFrontPanel)

#include "moc_v3_feed_front_panel.cpp"
