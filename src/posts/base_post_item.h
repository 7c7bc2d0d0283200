#pragma once

#include "core/data/post_data.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_system.h"
#include "core/tracking/events_tracking_system.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "posts/attachments/attachment_carousel.h"
#include "posts/post_events.h"
#include "ui/list/cell.h"
#include "ui/share/share_profile.h"

/// Whether a card is a row of a list or heads the comments screen.
enum class WallPostItemType { Wall, Comments };
/// Where a card is shown; `Inside` is the board of the post's own wall.
enum class WallPostItemViewType { Normal, Inside, Explore, Highlight };

/// Flashes an overlay to draw the eye to a card or a comment.
Tween PulseOverlay(QQuickItem* overlay);

/// What all post cards share: the attachments, the linked text, liking, and the ways to comments, menu and sharing.
class BasePostItem : public BaseCell, public ICustomEventListener, public ICustomEventSender, public IUsageEventSource {
  Q_OBJECT
  FIELD(PathItemAsset*, likeRequest)
  FIELD(PathItemAsset*, dislikeRequest)
  FIELD(PathItemAsset*, hashtagDataRequest)
  FIELD(Label*, authorThePost)
  FIELD(Label*, text)
  OPTIONAL_FIELD(QQuickItem*, wallDownLine, nullptr)
  FIELD(AttachmentCarousel*, carousel)
  FIELD(Picture*, likeLogo)
  FIELD(Label*, likesCount)
  FIELD(Label*, commentsCount)
  FIELD(QQuickItem*, bottomLikePostsPanel)
  OPTIONAL_FIELD(QQuickItem*, pulsar, nullptr)
  FIELD(QColor, likeColor)
  /// The heart of a post that the user does not like; white suits a dark card.
  OPTIONAL_FIELD(QColor, plainLikeColor, Qt::white)

 public:
  using MentionUsers = List<Ref<UserProfileData>>;

  BasePostItem();
  /// Binds a post. Subclasses call `CanUpdateValues` after their own set-up.
  virtual void Setup(Ref<SimpleWallData> wall, Ref<PostData> post, WallPostItemViewType view,
                     MentionUsers mentions = {}, bool interactable = true);
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }
  /// The share button's.
  std::optional<JsonValue::Object> UsageEventProperties(const QString& eventID) const override;
  /// Repaints the bound post, if there is one.
  void CanUpdateValues();
  void SetAsComments(int selectedImageIndex);
  void UpdateValuesAfterHidingComments(int lastSelectedImage);
  void SetLastSelectedPicture(int imageIndex) { carousel->SetLastSelectedPicture(imageIndex); }
  int SelectedImageIndex() const { return carousel->CurrentPage(); }
  WallPostItemViewType ViewType() const { return viewType; }
  const Ref<PostData>& BoundPost() const { return postData; }
  void Pulse();
  /// Opens the comments, at this one unless the id is empty.
  void OnHighlightComment(const QString& postId);

  Q_INVOKABLE void OnPressedLike();
  Q_INVOKABLE void OnPressedLikesCount();
  Q_INVOKABLE void OnPressHyperlink(const QString& info);
  Q_INVOKABLE virtual void OnPressedComment();
  Q_INVOKABLE void OnPressedOpenPostProperties();
  Q_INVOKABLE void OnPressedShare();

 protected:
  void OnCreated() override;
  virtual void UpdateValues();

  Inject<IUISystem> uiSystem;
  /// A list of posts from many walls may have none for a post.
  Ref<SimpleWallData> wallData;
  Ref<PostData> postData;
  MentionUsers mentionUsers;
  QString postDataManipulatedText;
  WallPostItemType itemType = WallPostItemType::Wall;
  WallPostItemViewType viewType = WallPostItemViewType::Normal;
  /// What the card's menu, comments and attachments tell it, and what a derived card binds.
  EventTable events;

 private:
  Task OpenHashtag(QString hashtag);
  void ChangeCommentsCount(int change);
  void OnPostDeleted();

  Tween pulse;
};

/// A comments screen that can draw the eye to one comment.
class ICommentsScreen {
 public:
  virtual ~ICommentsScreen() = default;
  virtual void HighlightReply(const QString& postId) = 0;
};
