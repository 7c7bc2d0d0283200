#pragma once

#include "ui/rows/user_popup_friends_item.h"

/// A user's picture and names in a row that reports its buttons.
class UserRowBase : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, name)
  FIELD(Label*, nickname)
  FIELD(UrlImage*, avatar)

 public:
  const Ref<UserProfileData>& GetUserData() const { return user; }
  /// For a button whose `argument` names the event.
  Q_INVOKABLE void Report(const QString& evName) { SendEvent(evName, FriendItemArgs{user}); }

 protected:
  void ShowUser(Ref<UserProfileData> shown);

  Ref<UserProfileData> user;
};

/// A received friend request.
class UserPopupFriendsPendingItem : public UserRowBase {
  Q_OBJECT

 public:
  void Setup(Ref<UserProfileData> requester) { ShowUser(std::move(requester)); }
};

/// A contact who has an account.
class SuggestedFriendItem : public UserRowBase {
  Q_OBJECT
  FIELD(Label*, followers)
  FIELD(QQuickItem*, addFriendButton)
  FIELD(QQuickItem*, requestPending)

 public:
  void Setup(Ref<UserProfileData> match, int totalFollowers);
  void SetPendingStatus(bool status);
};
