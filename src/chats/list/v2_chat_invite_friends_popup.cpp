/*
 * Opens the chat on either button, with its settings showing if friends are to be invited, and
 * brings the chat list back when closed in another way.
 */
#include "chats/list/v2_chat_invite_friends_popup.h"

#include "core/helpers/popup_paths.h"

void V2ChatInviteFriendsPopup::OnInviteFriendsClicked() {
  ConversationsWallArgs withSettings = chat;
  withSettings.openSettings = true;
  OpenChat(withSettings);
}

void V2ChatInviteFriendsPopup::OpenChat(ConversationsWallArgs opened) {
  uiSystem->Open(std::move(opened), true);
  // Must be set before Close, which would otherwise maximize the chat list.
  closedByClickingAnyButton = true;
  Close();
}

void V2ChatInviteFriendsPopup::Close() {
  UIPopupBase::Close();
  if (!closedByClickingAnyButton) uiSystem->MaximizePopup(Constants::POPUP_NAME_CONVERSATION_LIST);
}

QML_TYPE(V2ChatInviteFriendsPopup)
#include "moc_v2_chat_invite_friends_popup.cpp"
