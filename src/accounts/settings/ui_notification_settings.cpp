/*
 * Fills the settings switches once the profile has loaded and saves each change as it is made. The
 * profile switches share OnSettingChanges, which is told the property to save, while the shadow
 * switch sets a graphics level and writes it to the device's preferences.
 */
#include "accounts/settings/ui_notification_settings.h"

#include "core/session/user_auth.h"
#include "core/storage/preference_keys.h"
#include "engine/text/format.h"
#include "platform/display.h"
#include "platform/preferences.h"

void UINotificationSettings::Setup(const Args&) {
  Inject<IUserAuthSystem>()->OnLoggedOut.Subscribe(this, &UINotificationSettings::Close);
  Run(InitSwitches());
}

Task UINotificationSettings::InitSwitches() {
  // UserInfo is dereferenced below without a check, so the profile has to be there first.
  co_await Until([this] { return userProfile->Loaded(); });
  const auto user = userProfile->UserInfo();
  InitSwitch(getLikes, "notifyMeOnLikes", user->notifyMeOnLikes);
  InitSwitch(getReplies, "notifyMeOnReplies", user->notifyMeOnReplies);
  InitSwitch(getFriendRequest, "notifyMeOnFriendRequest", user->notifyMeOnFriendRequest);
  toggleShadow->SetInteractable(true);
  // Any level above 0 shows as on, though the switch itself sets just two of the levels.
  toggleShadow->SetIsOnWithoutNotify(Inject<IDisplay>()->qualityLevel.Value() > 0);
  toggleShadow->onValueChanged.Subscribe(this, &UINotificationSettings::OnSetShadows);
}

void UINotificationSettings::InitSwitch(Toggle* toggle, const QString& property, bool isOn) {
  toggle->SetInteractable(true);
  // Set silently and before the subscription, so that showing a stored value doesn't save it
  // again.
  toggle->SetIsOnWithoutNotify(isOn);
  toggle->onValueChanged.Subscribe(this, [this, property](bool value) { OnSettingChanges(property, value); });
}

void UINotificationSettings::OnSettingChanges(const QString& property, bool isOn) {
  userProfile->SaveUserValue(property, ToText(isOn));
  userProfile->LoadNow(false, true, true);
}

void UINotificationSettings::OnSetShadows(bool shadows) {
  // The level is the name's position in the list of quality names, so it follows that list's
  // order.
  const int level = static_cast<int>(IDisplay::QualityNames().indexOf(shadows ? "Good" : "Fastest"));
  Inject<IDisplay>()->qualityLevel.Set(level);
  // Written at once, as the other switches are: an app that is killed never quits.
  const Inject<IPreferences> preferences;
  preferences->SetInt(Constants::USER_GRAPHICS_QUALITY, level);
  preferences->Save();
}

QML_TYPE(UINotificationSettings)

#include "moc_ui_notification_settings.cpp"
