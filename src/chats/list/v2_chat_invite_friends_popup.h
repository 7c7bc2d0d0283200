#pragma once

#include "core/screens/records/chats_screens.h"
#include "core/screens/ui_popup_base.h"

/// Asks a creator who is alone in a chat to invite friends before it opens.
class V2ChatInviteFriendsPopup : public UIPopupBase {
  Q_OBJECT

 public:
  void Setup(const Args& args) override { chat = args.Opened<ChatInviteFriendsArgs>().chat; }
  void Close() override;
  Q_INVOKABLE void OnInviteFriendsClicked();
  Q_INVOKABLE void OnSkipClicked() { OpenChat(chat); }

 private:
  void OpenChat(ConversationsWallArgs opened);

  ConversationsWallArgs chat;
  bool closedByClickingAnyButton = false;
};
