#pragma once

#include "accounts/profile/friends_screen.h"
#include "engine/widgets/input_field.h"
#include "ui/rows/user_popup_friends_item.h"

/// One user's friends; the own list also has the received requests and the switch that hides it from others.
class UserPopupFriendsListPopup : public FriendsScreen {
  Q_OBJECT
  FIELD(PathItemAsset*, getInvitaionsRequest)
  FIELD(PathItemAsset*, getUserFriendsRequest)
  FIELD(PathItemAsset*, hideFriendsRequest)
  FIELD(Label*, title)
  FIELD(InputField*, searchInputField)
  FIELD(Toggle*, hideFriendsSelectorBlock)
  FIELD(Button*, friendInvitaionsBlock)
  FIELD(QQuickItem*, friendsListRoot)
  FIELD(QQmlComponent*, rowTemplate)
  FIELD(QQuickItem*, skeleton)
  FIELD(QQuickItem*, noResultMsg)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnPressSearch();
  Q_INVOKABLE void OnConfirmSearch(const QString& text);
  /// A field emptied, as by its clear button, shows every row again; other texts wait for the done key.
  Q_INVOKABLE void OnSearchTextChanged(const QString& text);
  Q_INVOKABLE void OnPressedHideFriends(bool hide);
  Q_INVOKABLE void OnPressedShowInvitationUsers();

 private:
  Task LoadOwnFriends();
  Task LoadFriendsOf(QString userId);
  Task LoadInvitations(QString fromNotifUserId, bool fromNotificationClick);
  void SetupFriends(const Users& friends);
  void AddFriend(const Ref<UserProfileData>& user);
  void RemoveUserFromList(const QString& userId);
  void SetupFriendInvitations(Users users);
  void OnPendingUsersChanged(const PendingPopupArgs& change);
  void ChangeFriendsCount(int change);
  EventTable Events();

  List<UserPopupFriendsItem*> rows;
  Users invitationUsers;
  QString filter;
  bool myselfUser = false;
  EventTable events = Events();
};
