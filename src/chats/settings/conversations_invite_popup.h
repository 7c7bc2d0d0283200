#pragma once

#include "chats/messages/chat_members.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/screens/ui_popup_base.h"

class UserDataToggle;
class UserPopupFriendsItem;

/// Lets the user tick the friends who belong to a chat. Opened with `ConversationsInviteArgs`.
class ConversationsInvitePopup : public UIPopupBase, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  FIELD(QQmlComponent*, friendRowTemplate)
  FIELD(QQuickItem*, friendsContent)
  FIELD(QQmlComponent*, chipTemplate)
  FIELD(QQuickItem*, friendsToggleContent)
  FIELD(QQuickItem*, noFriendsObject)
  FIELD(QQuickItem*, friendsViewObject)
  FIELD(QQuickItem*, loadingObject)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
  /// The one place where the selection changes.
  void OnFriendDataToggle(bool value, const Ref<UserProfileData>& user);

  Q_INVOKABLE void OnPressedSelectAllToggle(bool value);
  Q_INVOKABLE void OnPressedFinishAndPost();

 private:
  /// What it does with the events that it hears.
  EventTable Events();
  Task LoadFriends(List<QString> listedFriends);
  UserPopupFriendsItem* AddRow(const Ref<UserProfileData>& user);
  void ShowChip(const Ref<UserProfileData>& user, bool show);

  List<UserPopupFriendsItem*> userFriendsItems;
  List<UserDataToggle*> userFriendsToggles;
  UserList userFriends;
  EventTable events = Events();
};
