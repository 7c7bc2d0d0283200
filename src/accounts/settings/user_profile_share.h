#pragma once

#include "core/data/user_data.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"
#include "ui/share/share_card.h"

/// A card that invites people with a user's profile, shared as a picture with a link.
class UserProfileShare : public UIPopupBase {
  Q_OBJECT
  FIELD(ShareCard*, card)
  FIELD(UrlImage*, profileImage)
  FIELD(Label*, profileNameText)
  FIELD(Label*, inviteText)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressShare();

 private:
  Ref<UserProfileData> userData;
};
