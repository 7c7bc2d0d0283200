/*
 * Gives the cells of a chat their fading highlight, their time text, and a way to name a user or
 * open a profile.
 */
#include "chats/cells/v2_base_chat_item.h"

#include "core/helpers/date_time_helper.h"
#include "engine/text/format.h"
#include "engine/text/markup.h"
#include "engine/tween/tween.h"
#include "posts/post_text.h"

void V2BaseChatItem::Pulse() {
  // Without this, a second pulse would compete with the first, whose completion would hide the
  // item too early.
  Tweens::Kill(pulsar);
  pulsar->setOpacity(0);
  pulsar->setVisible(true);
  Tweens::Fade(pulsar, 0.2, 0.75).SetDelay(0.25).SetEase(Ease::Linear).SetLoops(4, true).OnComplete(this, [this] {
    pulsar->setVisible(false);
  });
}

void V2BaseChatItem::ShowTime(const QString& time) { timestampText->SetText(DateTimeHelper::GetChatTimeFormat(time)); }

void V2BaseChatItem::OpenProfile(const Ref<UserProfileData>& user) {
  if (user) ShowUserProfile(user->id);
}

QString V2BaseChatItem::Naming(const QString& format, const QString& name) {
  // Only the name is escaped: tags in the format still work, while tags in a name show as typed.
  return Format(format, EscapeMarkup(name));
}

#include "moc_v2_base_chat_item.cpp"
