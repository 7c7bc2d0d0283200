/*
 * Arranges a row by its view type, which decides what stands beside the user, and reports ticks to
 * the holder with the user attached.
 */
#include "ui/rows/user_popup_friends_item.h"

void UserPopupFriendsItem::Setup(bool myselfUser, const Ref<UserProfileData>& shownUser, ViewType viewType,
                                 const QString& title) {
  user = shownUser;
  name->SetText(user->name);
  nickname->SetText("@" + user->handle);
  avatar->Load(user->profilePicture);
  titleText->SetText(title);
  titleText->SetActive(viewType == ViewType::Titled);
  // A viewer row never displays its title: a title that is not empty only turns the heart on.
  likeIcon->setVisible(viewType == ViewType::Viewer && !title.isEmpty());
  openProfileButton->setVisible(viewType != ViewType::Toggled);
  optionsObj->setVisible(myselfUser && viewType == ViewType::Default);
  selectToggle->SetActive(viewType == ViewType::Toggled);
}

void UserPopupFriendsItem::SetToggle(bool value, bool ignoreOnChangeCall) {
  // Set directly, because the silent branch below notifies nobody who could update the tick.
  toggleIcon->setVisible(value);
  ignoreOnChangeCall ? selectToggle->SetIsOnWithoutNotify(value) : selectToggle->SetIsOn(value);
}

void UserPopupFriendsItem::OnToggled(bool value) {
  isSelected = value;
  toggleIcon->setVisible(value);
  SendEvent(FriendRowEvents::SELECT_TOGGLE, FriendItemArgs{user, value});
}

QML_TYPE(UserPopupFriendsItem)
#include "moc_user_popup_friends_item.cpp"
