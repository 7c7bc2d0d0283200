#pragma once

#include "core/data/user_data.h"
#include "core/events/custom_event.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/images/url_image.h"
#include "ui/ui_events.h"

/// The user that a row's event is about.
struct FriendItemArgs {
  Ref<UserProfileData> user;
  bool isSelected = false;
};

/// One user in a list: avatar, name and handle, with options, a tick, a title or a heart beside them.
class UserPopupFriendsItem : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, name)
  FIELD(Label*, nickname)
  FIELD(Label*, titleText)
  FIELD(UrlImage*, avatar)
  FIELD(QQuickItem*, openProfileButton)
  FIELD(QQuickItem*, toggleIcon)
  FIELD(QQuickItem*, optionsObj)
  FIELD(QQuickItem*, likeIcon)
  FIELD(Toggle*, selectToggle)

 public:
  enum class ViewType { Default, Toggled, Titled, Viewer };

  /// `myselfUser` says that the list is the signed-in user's own, whose rows have options.
  void Setup(bool myselfUser, const Ref<UserProfileData>& shownUser, ViewType viewType, const QString& title = {});
  /// With `ignoreOnChangeCall` only the look changes.
  void SetToggle(bool value, bool ignoreOnChangeCall);
  bool IsSelected() const { return isSelected; }
  const Ref<UserProfileData>& GetUserData() const { return user; }

  Q_INVOKABLE void OnPressedProfile() { SendEvent(FriendRowEvents::SHOW_FRIEND_PROFILE, FriendItemArgs{user}); }
  Q_INVOKABLE void OnPressedOptions() { SendEvent(FriendRowEvents::FRIEND_OPTIONS, FriendItemArgs{user}); }
  Q_INVOKABLE void OnToggled(bool value);

 private:
  Ref<UserProfileData> user;
  bool isSelected = false;
};
