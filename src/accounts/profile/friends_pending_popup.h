/*
 * Declares a popup with one REST request for accepting and one for cancelling, a stored list of
 * users, and an event table that is built together with the object.
 */
#pragma once

#include "accounts/profile/friends_screen.h"
#include "engine/widgets/label.h"

class UserPopupFriendsPendingItem;

/// The received friend requests.
class UserPopupFriendsPendingPopup : public FriendsScreen {
  Q_OBJECT
  FIELD(PathItemAsset*, getAcceptRequest)
  FIELD(PathItemAsset*, getCancelRequest)
  FIELD(Label*, title)
  FIELD(QQuickItem*, usersListRoot)
  FIELD(QQmlComponent*, rowTemplate)
  FIELD(QQuickItem*, emptyState)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

 private:
  EventTable Events();
  void OnRowPressed(UserPopupFriendsPendingItem& row, const QString& command);
  void Answer(const UserProfileData& requester, bool accept);
  void ShowCount();

  Users users;
  // Filled by a member call during construction; being the last member, it finds `users` already
  // initialised.
  EventTable events = Events();
};
