/*
 * Fills a chip with a user and passes each change of its toggle, along with that user, to the
 * handler it was bound with.
 */
#include "ui/rows/user_data_toggle.h"

void UserDataToggle::Set(const Ref<UserProfileData>& data, Handler handler, bool isOn) {
  // Must come before the assignments below, or a change it causes would be reported for the new
  // user.
  toggle->SetIsOn(isOn);
  userData = data;
  onToggle = std::move(handler);
  profileNameText->SetText(data->name);
  profileImage->Load(data->profilePicture);
}

void UserDataToggle::OnToggle(bool value) {
  // Copies, as the handler may bind this chip anew.
  if (const Handler handler = onToggle) handler(value, Ref(userData));
}

QML_TYPE(UserDataToggle)
#include "moc_user_data_toggle.cpp"
