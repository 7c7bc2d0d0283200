#include "chats/list/v2_chat_invite_friends_popup.h"

#include "core/helpers/popup_paths.h"

void V2ChatInviteFriendsPopup::OnInviteFriendsClicked() {
  OpenChat({conversationArgs[0], conversationArgs[1], conversationArgs[2], conversationArgs[3], true});
}

void V2ChatInviteFriendsPopup::OpenChat(const Args& args) {
  uiSystem->ShowPopup(Constants::POPUP_NAME_CONVERSATION_WALL, true, args);
  closedByClickingAnyButton = true;
  Close();
}

void V2ChatInviteFriendsPopup::Close() {
  UIPopupBase::Close();
  if (!closedByClickingAnyButton) uiSystem->MaximizePopup(Constants::POPUP_NAME_CONVERSATION_LIST);
}

QML_TYPE(V2ChatInviteFriendsPopup)
#include "moc_v2_chat_invite_friends_popup.cpp"
