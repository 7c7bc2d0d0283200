/*
 * Builds the deep link from the chat's id and join password, which is percent-encoded after Base64
 * because that alphabet's plus, slash and equals signs have meanings in links.
 */
#include "chats/settings/chat_invitation.h"

#include "core/data/enums.h"
#include "core/helpers/text_helper.h"
#include "core/notifications/notification_content.h"
#include "engine/scene/container.h"
#include "engine/text/format.h"

QString ChatInvitationLink(const ConversationData& chat) {
  return Inject<IDeepLinksSystem>()->GenerateLongLinkFor(PercentEncode(TextHelper::Base64Encode(chat.linkJoinPassword)),
                                                         EnumName(NotificationActionType::InviteToChat), {chat.id});
}
