#pragma once

#include "chats/cells/v2_base_chat_item.h"
#include "core/data/conversation_data.h"
#include "core/data/post_data.h"

/// The line that tells who joined or left.
class V2ChatAddRemoveMemberItem : public V2BaseChatItem {
  Q_OBJECT
  FIELD(Label*, bubbleText)

 public:
  void SetAddRemoveMember(const PostData& postData);
};

/// The first line of a chat, which tells who started it.
class V2ChatStartItem : public V2BaseChatItem {
  Q_OBJECT
  FIELD(Label*, chatStartText)

 public:
  void SetData(const ConversationData& data);
  Q_INVOKABLE void ProfileImageClicked() { OpenProfile(userInfo); }

 private:
  Ref<UserProfileData> userInfo;
};

/// Asks a creator who is alone in the chat to invite friends.
class V2ChatInviteFriendsItem : public V2BaseChatItem {
  Q_OBJECT

 public:
  void SetData(const QString& chatCreationTime, std::function<void()> onClicked);
  Q_INVOKABLE void OnInviteFriendsClicked();

 private:
  std::function<void()> onInviteFriendsClicked;
};
