#include "chats/cells/v2_chat_bubble_appearance_controller.h"

#include "core/helpers/text_helper.h"

void V2ChatBubbleAppearanceController::SetOwnership(bool isMine, bool withAttachmentOrLocation, bool withText) {
  mine = isMine;
  hasAttachmentOrLocation = withAttachmentOrLocation;
  hasText = withText;
  if (mine) chatText->SetMarkup(TextHelper::ReplaceMentionColor(chatText->Markup(), mineChatTextColor.name().mid(1)));
  Q_EMIT changed();
}

QML_TYPE(V2ChatBubbleAppearanceController)
#include "moc_v2_chat_bubble_appearance_controller.cpp"
