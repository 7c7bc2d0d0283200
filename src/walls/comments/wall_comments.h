#pragma once

#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "engine/scroll/scroll_view.h"
#include "posts/attachments/uploading_send.h"
#include "walls/comments/comment_input.h"

/// Keeps a post's number of comments, through the screen that shows the post where there still is one.
struct CommentCounter {
  void Change(int change) const;

  Ref<PostData> post;
  Weak<ICustomEventListener> listener;
};

/// The comments of one post with their replies, and the writing and deleting of them.
class WallComments : public Component, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, sendPostRequest)
  FIELD(PathItemAsset*, getRepliesRequest)
  FIELD(PathItemAsset*, deletePostRequest)
  FIELD(ScrollView*, scrollView)
  FIELD(QQuickItem*, replyRoot)
  FIELD(QQmlComponent*, commentOrReplyBlockTemplate)
  FIELD(Label*, totalComments)
  FIELD(QQuickItem*, emptyState)
  FIELD(CommentInput*, inputPanel)

 public:
  /// `listener` is told of each comment added or deleted.
  void Setup(Ref<SimpleWallData> wall, Ref<PostData> post, ICustomEventListener* listener,
             List<Ref<UserProfileData>> mentionUsers = {});

  void SetClonedPostItemListener(ICustomEventListener* card) { clonedPostItemListener = card; }
  void ShowCommentsCount();
  /// Pulses a comment or reply and scrolls to it, once the list is there.
  void HighlightReply(const QString& postId);
  void Hide() { pulseRoutine.Stop(); }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  Q_INVOKABLE void OnUserPostCreateNewText();

 private:
  using Block = WallPopupCommentBlock;

  Task RequestComments(List<Ref<UserProfileData>> mentionUsers);
  Block* NewBlock(QQuickItem* parent);
  void AddPost(const Ref<PostData>& post, QQuickItem* parent, bool canDelete);
  Task PulseComment(QString postId);
  void ScrollTo(Block* block);

  Task SendReply(UploadingSend* sending, Block* block, QString postId, QString text);
  static bool IsSending(const Block* block);
  void UndoSend(Block* block, const QString& text, const QString& message);
  Task DeleteComment(Weak<Block> block);
  void RemoveBlock(Block* block);
  void ChangeCommentsCount(int change);
  void UpdateEmptyState();

  Inject<IUISystem> uiSystem;
  Ref<SimpleWallData> wallData;
  Ref<PostData> postData;
  CommentCounter counter;
  Weak<ICustomEventListener> clonedPostItemListener;
  bool isCommentsCreated = false;
  bool showsCount = false;
  Routine loading;
  Routine pulseRoutine;
  EventTable Events();
  EventTable events = Events();
};
