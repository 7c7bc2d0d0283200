#pragma once

#include "ui/rows/user_data_toggle.h"

/// The row in which the user ticks the friends for a new chat pin.
class FriendChips : public Component {
  Q_OBJECT
  FIELD(QQmlComponent*, friendToggleTemplate)
  FIELD(QQuickItem*, friendItemContent)
  FIELD(QQuickItem*, friendsScrollObject)
  FIELD(QQuickItem*, noFriendsNoticeObject)

 public:
  using Friends = List<Ref<UserProfileData>>;
  static constexpr int USER_FRIENDS_LIMIT = 12;

  /// Shows the chips now, and again whenever the profile has loaded.
  void Build();
  void Select(Friends friends);
  /// In the order in which they were chosen.
  const Friends& Selected() const { return selectedFriends; }
  List<QString> SelectedIds() const;

 private:
  void ShowChips();
  void OnToggleFriendData(bool value, const Ref<UserProfileData>& data);

  List<UserDataToggle*> friendToggleList;
  Friends selectedFriends;
};
