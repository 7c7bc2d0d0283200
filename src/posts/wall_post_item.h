#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/panel.h"
#include "posts/base_post_item.h"
#include "ui/images/url_image.h"

/// The card of a post in a list: its author, place, age and tag above the text and the attachments.
class WallPostItem : public BasePostItem {
  Q_OBJECT
  FIELD(QQuickItem*, goThereButton)
  FIELD(QQmlComponent*, sharingReminderBlock)
  FIELD(Panel*, tagProfileImage)
  FIELD(Panel*, tagTitleImage)
  FIELD(Label*, tagTitleText)
  FIELD(UrlImage*, postUserProfileImage)
  /// Its parent is hidden with it.
  FIELD(Label*, postBuildingLabel)
  FIELD(Label*, postDateLabel)
  FIELD(Button*, shareButton)

 public:
  WallPostItem();
  void Setup(Ref<SimpleWallData> wall, Ref<PostData> post, WallPostItemViewType view, MentionUsers mentions = {},
             bool interactable = true) override;

  /// The share button's, and that of "Take Me There" when the card can go there.
  std::optional<JsonValue::Object> UsageEventProperties(const QString& eventID) const override;
  /// Invites the user to share a post just written, when the server has a callout for its text.
  void ShowSharingReminderIfNeeded();
  void SetImagesScrollViewScrollable(bool scrollable) { carousel->Pager()->SetScrollable(scrollable); }

  Q_INVOKABLE void OnPressedOpenUserProfile();
  Q_INVOKABLE void OnPressedGoThere();

 protected:
  void UpdateValues() override;

 private:
  bool CanGoThere() const;
  void InitAuthorData();
  QString PlaceText() const;
  void SetTag(const Ref<TagData>& tag);

  Weak<QQuickItem> reminder;
};
