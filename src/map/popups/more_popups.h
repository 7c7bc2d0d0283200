#pragma once

#include "core/profile/i_user_profile.h"
#include "core/screens/ui_popup_base.h"
#include "core/tracking/events_tracking_system.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// What can be done about another user.
class MoreProfilePopup : public UIPopupBase {
  Q_OBJECT

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressedReportUser();
  Q_INVOKABLE void OnPressedUnFriend() { Close(); }

 private:
  QString userID;
};

/// The user's name and picture, with the invitation of friends. It takes no arguments.
class MorePopup : public UIPopupBase, public IUsageEventSource {
  Q_OBJECT
  FIELD(UrlImage*, profileImage)
  FIELD(Label*, nameLabel)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressInviteFriends();
  std::optional<JsonValue::Object> UsageEventProperties(const QString& eventID) const override;

 private:
  void UpdateProfile();

  Inject<IUserProfile> userProfile;
};
