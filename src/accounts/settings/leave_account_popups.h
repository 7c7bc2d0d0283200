#pragma once

#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "ui/images/url_image.h"

/// Asks before logging out.
class UILogoutPopup : public UIPopupBase {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnPressOk();
};

/// Asks before deleting the account, and logs out after it.
class UIDeleteAccountPopup : public UILogoutPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, deleteAccountRequest)
  FIELD(UrlImage*, profileImage)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnDeleteAccountConfirmed() { Run(DeleteAccount()); }

 private:
  Task DeleteAccount();
};
