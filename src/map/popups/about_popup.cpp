/*
 * Shows the version and counts presses on it; the seventh flips the user's live video setting and
 * starts the count again.
 */
#include "map/popups/about_popup.h"

#include "core/helpers/bundle_version.h"

/// Presses on the version that switch live video on or off.
constexpr int CLICKS_TO_UNLOCK_MODE = 7;

namespace {

// Injects its own services instead of using the popup's, so it does not depend on the popup
// staying open.
Task SwitchInfluencerMode(bool isOn) {
  const Inject<IUserProfile> userProfile;
  const Inject<IUISystem> uiSystem;
  const auto saved = co_await userProfile->SaveUserValue("livevideoenabled", isOn ? "true" : "false");
  if (!saved) co_return uiSystem->ShowWarning(saved.Error());
  // The local copy changes only once the save has succeeded.
  if (const auto user = userProfile->UserInfo()) user->liveVideoEnabled = isOn;
  uiSystem->ShowMessage(isOn ? "You are now an influencer!" : "Influencer mode disabled");
}

}  // namespace

void AboutPopup::Setup(const Args&) { appVersion->SetText(QString("ver. ") + CurrentBundleVersion::version); }

void AboutPopup::OnPressVersion() {
  if (++versionClicks < CLICKS_TO_UNLOCK_MODE) return;
  versionClicks = 0;
  const auto user = userProfile->UserInfo();
  // Without user info the setting counts as off, so this asks for on.
  Detach(SwitchInfluencerMode(!user || !user->liveVideoEnabled));
}

QML_TYPE(AboutPopup)
#include "moc_about_popup.cpp"
