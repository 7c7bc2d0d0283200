#pragma once

#include "core/data/conversation_data.h"
#include "ui/list/cell.h"
#include "ui/widgets/member_summary.h"

/// The row of one chat: with its place, time and unread count in the chats list, with its members among a place's
/// walls.
class ConversationsButton : public BaseCell {
  Q_OBJECT
  /// The template styles the row by this.
  Q_PROPERTY(bool unread MEMBER unread NOTIFY unreadChanged)
  FIELD(Label*, title)
  FIELD(Label*, timestampTitle)
  FIELD(Label*, addressTitle)
  FIELD(Label*, notificationCount)
  FIELD(MemberSummary*, members)
  FIELD(bool, isWallChoicePopup)

 public:
  using PressHandler = std::function<void(const Ref<ConversationData>&)>;

  void Set(const Ref<ConversationData>& chat, PressHandler handler);
  void SetUnread(bool isUnread);
  Q_INVOKABLE void OnPress();

 Q_SIGNALS:
  void unreadChanged();

 private:
  Ref<ConversationData> data;
  PressHandler onPress;
  bool unread = false;
};
