/*
 * Fills one chat row and passes a press on with the chat that it shows. A null chat leaves the
 * labels as they were, and presses then do nothing.
 */
#include "walls/choices/conversations_button.h"

#include "core/helpers/date_time_helper.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/ui_system.h"

void ConversationsButton::Set(const Ref<ConversationData>& chat, PressHandler handler) {
  data = chat;
  onPress = std::move(handler);
  if (!data) return;
  title->SetText(data->title);
  // Among a place's walls the row ends here, without time, place or unread mark.
  if (isWallChoicePopup) return members->SetupIconAndText(data->users);
  timestampTitle->SetText(DateTimeHelper::GetChatListTimeFormat(data->lastPostTime));
  addressTitle->SetText(data->locationName);
  SetUnread(data->unreadCount > 0);
}

void ConversationsButton::SetUnread(bool isUnread) {
  unread = isUnread;
  if (unread) notificationCount->SetText(QString::number(data->unreadCount));
  Q_EMIT unreadChanged();
}

void ConversationsButton::OnPress() {
  // Only the row's mark is cleared; `data->unreadCount` stays for the handler to read.
  if (Inject<IUISystem>()->FocusedUI() == Constants::POPUP_NAME_CONVERSATION_LIST) SetUnread(false);
  if (onPress && data) onPress(data);
}

QML_TYPE(ConversationsButton)
#include "moc_conversations_button.cpp"
