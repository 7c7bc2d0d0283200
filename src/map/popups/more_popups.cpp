/*
 * Fills two popups and runs their buttons. One keeps the user ID from its arguments and passes it
 * on when a report is opened; the other shows the name and picture of the shared user profile and
 * sets them again at each profile update.
 */
#include "map/popups/more_popups.h"

#include "core/helpers/constants.h"
#include "core/screens/records/accounts_screens.h"
#include "engine/text/format.h"
#include "ui/share/share_profile.h"

void MoreProfilePopup::Setup(const Args& args) {
  userID = args.Text(0);
  Log::Info("Open MoreProfilePopup with userID - " + userID);
}

void MoreProfilePopup::OnPressedReportUser() {
  uiSystem->Open(ReportUserArgs{userID}, true);
  Close();
}

void MorePopup::Setup(const Args&) {
  const auto user = userProfile->UserInfo();
  // Returns before subscribing, because UpdateProfile reads the user without a check of its own.
  if (!user || IsBlank(user->name)) return uiSystem->ShowWarning("There is no internet connection or bad network");
  userProfile->OnUpdate.Subscribe(this, &MorePopup::UpdateProfile);
  UpdateProfile();
}

void MorePopup::UpdateProfile() {
  nameLabel->SetText(userProfile->UserInfo()->name);
  profileImage->Load(userProfile->UserInfo()->profilePicture);
}

std::optional<JsonValue::Object> MorePopup::UsageEventProperties(const QString&) const {
  return ProfileShareEvent(userProfile->UserInfo());
}

void MorePopup::OnPressInviteFriends() {
  ShareProfile(userProfile->UserInfo());
  Close();
}

QML_TYPE(MoreProfilePopup)
QML_TYPE(MorePopup)
#include "moc_more_popups.cpp"
