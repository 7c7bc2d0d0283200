#pragma once

#include "posts/base_post_item.h"
#include "ui/popups/wall_popup_base.h"
#include "walls/comments/wall_comments.h"

/// The comments of a post, headed by their count.
class PostCommentsPopup : public WallPopupBase, public ICommentsScreen {
  Q_OBJECT
  FIELD(WallComments*, wallComments)

 public:
  void Setup(const Args& args) override;
  void Close() override;
  void HighlightReply(const QString& postId) override { wallComments->HighlightReply(postId); }
};

/// The comments of a post under a copy of its card.

class WallCommentsPopup : public PostCommentsPopup {
  Q_OBJECT
  FIELD(QQuickItem*, scrollContent)
  FIELD(QQmlComponent*, wallPostTemplate)
  FIELD(QQmlComponent*, integrationPostTemplate)

 public:
  void Setup(const Args& args) override;
  void Close() override;

 private:
  Weak<BasePostItem> wallPostItem;
  Weak<BasePostItem> clonedPostItem;
};
