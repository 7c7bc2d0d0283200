#pragma once

#include "core/screens/ui_popup_base.h"
#include "ui/images/url_image.h"

/// A guest's menu, which leads to the sign-up.
class GuestUserMenuPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(UrlImage*, profileImage)

 public:
  Q_INVOKABLE void OnSignupClick();

 private:
  void OnStarted() override;
};
