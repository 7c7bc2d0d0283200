/*
 * Fills three kinds of system line in a chat, with names in bold markup where there is one to
 * tell.
 */
#include "chats/cells/chat_system_lines.h"

#include "chats/messages/chat_members.h"
#include "chats/messages/chat_tags.h"
#include "core/profile/i_user_profile.h"

void V2ChatAddRemoveMemberItem::SetAddRemoveMember(const PostData& postData) {
  ShowTime(postData.postTime);
  const auto member = ChatTags::ReadAddRemoveMember(postData.text);
  // Text that does not parse as a member change is shown as it is, without markup.
  if (!member) return bubbleText->SetText(postData.text);
  const char* format = member->isAdd ? "<b>{0}</b> has joined the chat pin." : "<b>{0}</b> has left the chat pin.";
  bubbleText->SetMarkup(Naming(format, member->userName));
}

void V2ChatStartItem::SetData(const ConversationData& data) {
  const bool mine = ChatMembers::IsMe(data.creatorId);
  userInfo = ChatMembers::Creator(data);
  // The user's own profile replaces what the conversation says about the creator, so a tap on the
  // image opens that one.
  if (mine) userInfo = Inject<IUserProfile>()->UserInfo();
  ShowTime(data.creationTime);
  chatStartText->SetMarkup(mine ? "You started a chat pin."
                                : Naming("<b>{0}</b> has started a chat pin.", NameOf(userInfo)));
}

void V2ChatInviteFriendsItem::SetData(const QString& chatCreationTime, std::function<void()> onClicked) {
  ShowTime(chatCreationTime);
  onInviteFriendsClicked = std::move(onClicked);
}

void V2ChatInviteFriendsItem::OnInviteFriendsClicked() {
  // An empty std::function would throw when called.
  if (onInviteFriendsClicked) onInviteFriendsClicked();
}

QML_TYPE(V2ChatAddRemoveMemberItem)
QML_TYPE(V2ChatStartItem)
QML_TYPE(V2ChatInviteFriendsItem)
#include "moc_chat_system_lines.cpp"
