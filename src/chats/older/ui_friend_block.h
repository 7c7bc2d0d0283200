#pragma once

#include "chats/messages/chat_events.h"
#include "core/data/user_data.h"
#include "core/events/custom_event.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// A person's row with the one action that fits: befriend, or invite to a chat or remove from it.
class UIFriendBlock : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, name)
  FIELD(UrlImage*, picture)
  FIELD(QQuickItem*, addFriendButton)
  FIELD(QQuickItem*, pendingMark)
  FIELD(QQuickItem*, inviteButton)
  FIELD(QQuickItem*, removeButton)

 public:
  enum class BlockType { View, Manage };

  void Setup(const Ref<UserProfileData>& data, ICustomEventListener* newListener, BlockType type, bool isMember);
  void SetViewMode();
  void SetManageMode(bool isMember) { ShowOnly(isMember ? removeButton : inviteButton); }

  Q_INVOKABLE void OnPressAddFriend() { Act(FriendBlockEvents::ADD_FRIEND, pendingMark); }
  Q_INVOKABLE void OnPressInvite() { Act(FriendBlockEvents::INVITE_FRIEND, nullptr); }
  Q_INVOKABLE void OnPressRemove() { Act(FriendBlockEvents::REMOVE_FRIEND, nullptr); }

 private:
  void ShowOnly(QQuickItem* control);
  void Act(const QString& evName, QQuickItem* thenShown);

  Ref<UserProfileData> profileData;
};

/// The person whom a row's event is about.
struct MembersArgs {
  Ref<UserProfileData> profileData;
  Weak<UIFriendBlock> block;
};
