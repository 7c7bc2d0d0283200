/*
 * Fills a post's card with author, place, age, text and tag, and answers its buttons. A card can
 * be given another post later, so Setup first clears what belonged to the former one. The base
 * Setup takes over the wall and the post, and the other methods work on wallData, postData and
 * viewType after that. CanGoThere decides both whether the "go there" press acts and whether it is
 * tracked. The sharing reminder outlives any card: its remaining showings are kept in
 * UserSettings, which the helpers read and save afresh each time.
 */
#include "posts/wall_post_item.h"

#include "core/helpers/constants.h"
#include "core/helpers/date_time_helper.h"
#include "core/helpers/text_helper.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/map/map_navigation.h"
#include "core/profile/i_user_profile.h"
#include "core/storage/user_settings.h"
#include "core/tracking/events_tracking_system.h"
#include "posts/post_text.h"
#include "ui/tooltip/tool_tip_bubble.h"

namespace {

/// Counts one showing of the reminder; false when it has none left.
bool TakeReminderShowing(const CalloutItem& callout) {
  auto settings = LocalStorage::Read<UserSettings>();
  // A callout with a higher version than the stored one refills the showings; the same or a lower
  // version uses up what is left. With version 1 stored, version 2 starts from the full number and
  // this showing already takes one of them.
  if (callout.version > settings.SharingReminderVersion) {
    settings.SharingReminderVersion = callout.version;
    settings.SharingReminderAmounts = Constants::SHARING_REMINDER_SHOW_TIMES;
  }
  if (settings.SharingReminderAmounts < 1) return false;
  --settings.SharingReminderAmounts;
  settings.Save();
  return true;
}

// Zero holds until a callout with a higher version refills the count.
void EndReminders() {
  auto settings = LocalStorage::Read<UserSettings>();
  settings.SharingReminderAmounts = 0;
  settings.Save();
}

void OpenFeedAt(const QString& wallId, const Ref<PostData>& post) {
  // A blank parent id and EMPTY_GUID both mean that the post has no parent. A post with a parent
  // opens the feed of that parent, with its own id as the second argument; one without passes its
  // own id twice.
  const bool hasParent = !IsBlank(post->parentId) && post->parentId != EMPTY_GUID;
  Inject<WallPostsRequestSystem>()->RequestWallData(wallId).OverrideFeedViewArgs(
      hasParent ? post->parentId : post->postId, post->postId);
}

}  // namespace

void WallPostItem::Setup(Ref<SimpleWallData> wall, Ref<PostData> post, WallPostItemViewType view, MentionUsers mentions,
                         bool interactable) {
  // Compared before the base Setup, while postData is still the former post. Binding the same post
  // again keeps its reminder and the raised z; another post must inherit neither.
  if (post != postData) {
    Objects::Remove(reminder);
    Item()->setZ(0);
  }
  BasePostItem::Setup(std::move(wall), std::move(post), view, std::move(mentions), interactable);
  goThereButton->setVisible(view != WallPostItemViewType::Inside);
  InitAuthorData();
  CanUpdateValues();
  text->SetActive(!IsBlank(postDataManipulatedText));
}

void WallPostItem::InitAuthorData() {
  postUserProfileImage->Load(postData->userInfo ? postData->userInfo->profilePicture : QString());
  authorThePost->SetText(AuthorLine(*postData));
}

void WallPostItem::UpdateValues() {
  BasePostItem::UpdateValues();
  const QString place = PlaceText();
  postBuildingLabel->SetText(place);
  // The label's parent is hidden with it, so an empty place leaves nothing of that part on show.
  postBuildingLabel->parentItem()->setVisible(!place.isEmpty());
  postDateLabel->SetText(DateTimeHelper::GetTimeAgoFormat(postData->postTime));
  text->SetMarkup(postDataManipulatedText);
  SetTag(postData->tag);
}

QString WallPostItem::PlaceText() const {
  if (!wallData || viewType == WallPostItemViewType::Inside) return {};
  return viewType == WallPostItemViewType::Explore ? TextHelper::GetCityAndCountry(wallData->address)
                                                   : TextHelper::GetWallShortName(wallData->name);
}

void WallPostItem::SetTag(const Ref<TagData>& tag) {
  for (Panel* panel : {tagProfileImage, tagTitleImage}) {
    panel->SetActive(static_cast<bool>(tag));
    // A tag colour that QColor cannot parse falls back to the default.
    if (tag) panel->SetColor(QColor(tag->color).isValid() ? QColor(tag->color) : Constants::TIRVO_DEFAULT_COLOR);
  }
  if (tag) tagTitleText->SetText(tag->text);
}

WallPostItem::WallPostItem() {
  events.On(AttachmentEvents::IMAGE_LOADED, [this] { ReloadOwnCell("Image"); })
      .On(AttachmentEvents::PREVIEW_ME, [this](QObject* sender) {
        // Cards of the Comments type leave the press without a viewer.
        if (itemType != WallPostItemType::Comments) carousel->OpenViewer(sender);
      });
}

void WallPostItem::OnPressedOpenUserProfile() {
  if (postData->userInfo) ShowUserProfile(postData->userInfo->id);
}

bool WallPostItem::CanGoThere() const {
  // The position is tested here because OnPressedGoThere dereferences it.
  return viewType != WallPostItemViewType::Inside && wallData && wallData->indicatorPosition;
}

std::optional<JsonValue::Object> WallPostItem::UsageEventProperties(const QString& eventID) const {
  if (eventID != Constants::TRACK_EVENT_NAME_TAKE_ME_THERE) return BasePostItem::UsageEventProperties(eventID);
  // A press that will do nothing yields no properties.
  if (!CanGoThere()) return std::nullopt;
  return JsonValue::Object{{"postId", postData->postId}, {"wallId", wallData->id}};
}

void WallPostItem::OnPressedGoThere() {
  if (!CanGoThere()) return;
  uiSystem->CloseAllOpenedPopupsExceptHome(true, false);
  // The callback holds its own copies of the wall id and the post reference, so it does not depend
  // on the card still showing this post when it runs.
  MapNavigation::ShowPlace({.position = wallData->indicatorPosition->ToLatLong(),
                            .wallId = wallData->id,
                            .afterPause = std::bind_front(OpenFeedAt, wallData->id, postData)});
}

void WallPostItem::ShowSharingReminderIfNeeded() {
  const auto callout = Inject<IUserProfile>()->Callouts().Find(
      [](const auto& item) { return item && item->calloutType == CalloutItemType::HighlightingShareButton; });
  // Only the post's text is lowercased, so additionalData has to be in lower case to match.
  if (!callout || !postDataManipulatedText.toLower().contains(callout->additionalData)) return;
  // Comes after the other conditions, because it spends a showing as soon as it is asked.
  if (!TakeReminderShowing(*callout)) return;

  auto* bubble = Objects::Instantiate<ToolTipBubble>(sharingReminderBlock, Item());
  reminder = bubble->Item();
  // The bubble may hang over the next card.
  Item()->setZ(1);
  // Makes the list just long enough to have an entry at the callout type's own number, with the
  // share button in each place: a type numbered 2 gives three entries.
  bubble->SetPointerTargets(List<QQuickItem*>(static_cast<size_t>(callout->calloutType) + 1, shareButton));
  bubble->Show(*callout);
  // Once the user has had the bubble hidden, the remaining showings are given up; pressing the
  // share button hides it as well.
  bubble->OnHide.Subscribe(bubble, EndReminders);
  shareButton->onClick.Subscribe(bubble, &ToolTipBubble::Hide);
}

QML_TYPE(WallPostItem)
#include "moc_wall_post_item.cpp"
