#pragma once

#include "core/events/event_table.h"
#include "core/screens/ui_system.h"
#include "engine/widgets/label.h"
#include "ui/autocomplete/auto_search_assist.h"
#include "ui/keyboard/keyboard_listener.h"
#include "walls/comments/attachment_row.h"
#include "walls/comments/wall_popup_comment_block.h"
#include "walls/composer/media_picker.h"
#include "walls/composer/token_input.h"

/// The panel in which a comment is written: its text, its picked media and the comment that it answers.
class CommentInput : public KeyboardListener, public ICustomEventListener {
  Q_OBJECT
  FIELD(TokenInput*, enterUserCommentInputField)
  FIELD(AutoSearchAssist*, mentionSearchAssist)
  FIELD(AttachmentRow*, attachmentRoot)
  FIELD(QQuickItem*, replyCancelLayer)
  FIELD(Label*, replyingToText)
  /// Grows with the keyboard.
  FIELD(QQuickItem*, spaceAboveInputField)

 public:
  static constexpr int MAX_ATTACHMENTS_FOR_COMMENT = 5;

  /// What was written; the views are the taker's to place.
  struct Draft {
    QString richText;
    AttachmentViews views;
  };

  /// Without users the friends are offered.
  void OfferMentions(const List<Ref<UserProfileData>>& users) { mentionSearchAssist->Setup({users}); }
  bool IsEmpty() const;
  Draft TakeDraft();
  /// Puts back the text of a send that failed, unless the user has begun another.
  void GiveBack(const QString& richText);

  void StartReply(WallPopupCommentBlock* block);
  /// Null while the post itself is answered.
  WallPopupCommentBlock* ActiveReplyBlock() const { return activeReplyBlock; }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  Q_INVOKABLE void OnPressedCancelReply();
  Q_INVOKABLE void OnPressedAddFromLibraryToPost() { Run(Attach(CaptureOrLibrary::Library)); }
  Q_INVOKABLE void OnPressedAddFromCaptureToPost() { Run(Attach(CaptureOrLibrary::Capture)); }

 protected:
  void OnKeyboardHeightChanged(double height) override;

 private:
  Task Attach(CaptureOrLibrary source);
  bool IsFull() const { return attachmentRoot->Views().Count() >= MAX_ATTACHMENTS_FOR_COMMENT; }

  Weak<WallPopupCommentBlock> activeReplyBlock;
  EventTable Events();
  EventTable events = Events();
};
