#pragma once

#include "core/data/post_data.h"
#include "core/events/custom_event.h"
#include "core/rest/path_item_asset.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/images/url_image.h"
#include "walls/comments/attachment_row.h"
#include "walls/wall_events.h"

class WallPopupCommentBlock;

/// The comment that a block's event is about.
struct ReplyEventArgs {
  Weak<WallPopupCommentBlock> comment;
  Ref<PostData> postData;
};

/// The info of a pressed link: a user's id or a web address.
struct HyperlinkEventArgs {
  QString info;
};

/// One comment with its replies beneath it, or one reply. Until it has its post its controls do nothing.
class WallPopupCommentBlock : public Component, public ICustomEventSender {
  Q_OBJECT
  /// The template gives a reply a smaller picture and no "Reply" of its own.
  Q_PROPERTY(bool itsReply MEMBER itsReply NOTIFY itsReplyChanged)
  FIELD(PathItemAsset*, likeRequest)
  FIELD(PathItemAsset*, dislikeRequest)
  FIELD(QQuickItem*, deleteButton)
  FIELD(Toggle*, likeToggle)
  FIELD(Label*, likesCountText)
  FIELD(UrlImage*, profileImage)
  FIELD(QQuickItem*, highlight)
  FIELD(Label*, author)
  FIELD(Label*, text)
  FIELD(Label*, postTime)
  FIELD(AttachmentRow*, attachments)
  FIELD(QQuickItem*, repliesRoot)

 public:
  void Setup(const Ref<PostData>& post, bool isReply, bool canDelete);
  /// Fills the block without a post, for a comment that is on its way to the server.
  void SetBlockValues(const Ref<UserProfileData>& authorData, const QString& commentText, const QString& time,
                      bool isReply, bool canDelete);
  void AttachMedia(PostGraphicItemBase* attachment) { attachments->Add(attachment); }
  const AttachmentViews& Media() const { return attachments->Views(); }
  void UpdateLikeStatus();
  void UnSelect() { highlight->setVisible(false); }
  void Pulse();

  const Ref<PostData>& BoundPost() const { return postData; }
  bool IsReply() const { return itsReply; }
  QQuickItem* RepliesRoot() const { return repliesRoot; }

  Q_INVOKABLE void OnWriteReply();
  Q_INVOKABLE void OnPressedDelete() { Report(CommentEvents::DELETE); }
  Q_INVOKABLE void OnPressUserProfile() { Report(CommentEvents::USER_PROFILE); }
  Q_INVOKABLE void OnClickHyperlink(const QString& info) {
    SendEvent(CommentEvents::HYPERLINK, HyperlinkEventArgs{info});
  }
  Q_INVOKABLE void OnLikeClick();
  Q_INVOKABLE void OnLikesCountClick();

 Q_SIGNALS:
  void itsReplyChanged();

 private:
  void Report(const QString& evName);

  Ref<PostData> postData;
  bool itsReply = false;
};
