#pragma once

#include "core/profile/i_user_profile.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"

/// Shows the app's version; tapping that often enough switches live video on or off.
class AboutPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(Label*, appVersion)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressVersion();

 private:
  Inject<IUserProfile> userProfile;
  int versionClicks = 0;
};
