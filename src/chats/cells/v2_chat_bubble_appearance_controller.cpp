#include "chats/cells/v2_chat_bubble_appearance_controller.h"

#include "core/helpers/text_helper.h"
#include "engine/text/format.h"

namespace {

/// Web addresses open with the link colour right before their link tag; in an own bubble they take the text's colour
/// and are set in bold, as mentions are, so that they still stand out from the words around them.
QString WithOwnLinkColor(QString markup, const QString& hex) {
  return markup.replace(Format("<{0}><link=", TextHelper::LINK_COLOR), Format("<#{0}><b><link=", hex))
      .replace("</link></color>", "</link></b></color>");
}

}  // namespace

void V2ChatBubbleAppearanceController::SetOwnership(bool isMine, bool withAttachmentOrLocation, bool withText) {
  mine = isMine;
  hasAttachmentOrLocation = withAttachmentOrLocation;
  hasText = withText;
  if (mine) {
    const QString hex = mineChatTextColor.name().mid(1);
    chatText->SetMarkup(WithOwnLinkColor(TextHelper::ReplaceMentionColor(chatText->Markup(), hex), hex));
  }
  Q_EMIT changed();
}

QML_TYPE(V2ChatBubbleAppearanceController)
#include "moc_v2_chat_bubble_appearance_controller.cpp"
