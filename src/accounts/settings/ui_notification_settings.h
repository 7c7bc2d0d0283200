/*
 * Declares a popup whose switches are filled by a task that Setup starts, so they get their values
 * some time after it has opened.
 */
#pragma once

#include "core/profile/i_user_profile.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/toggle.h"

/// The account's notification switches and the device's graphics switch.
class UINotificationSettings : public UIPopupBase {
  Q_OBJECT
  FIELD(Toggle*, getLikes)
  FIELD(Toggle*, getReplies)
  FIELD(Toggle*, getFriendRequest)
  FIELD(Toggle*, toggleShadow)

 public:
  void Setup(const Args& args) override;

 private:
  Task InitSwitches();
  // Expects a loaded value in isOn; property is the key that later changes are saved under.
  void InitSwitch(Toggle* toggle, const QString& property, bool isOn);
  void OnSettingChanges(const QString& property, bool isOn);
  void OnSetShadows(bool shadows);

  Inject<IUserProfile> userProfile;
};
