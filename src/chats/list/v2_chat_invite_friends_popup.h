#pragma once

#include "core/screens/ui_popup_base.h"

/// Asks a creator who is alone in a chat to invite friends before it opens. Arguments: those of the chat view.
class V2ChatInviteFriendsPopup : public UIPopupBase {
  Q_OBJECT

 public:
  void Setup(const Args& args) override { conversationArgs = args; }
  void Close() override;
  Q_INVOKABLE void OnInviteFriendsClicked();
  Q_INVOKABLE void OnSkipClicked() { OpenChat(conversationArgs); }

 private:
  void OpenChat(const Args& args);

  Args conversationArgs;
  bool closedByClickingAnyButton = false;
};
