#pragma once

#include "core/screens/ui_popup_base.h"

/// Offers a newer version of the app, or insists on it.
class BuildNeedUpdatePopup : public UIPopupBase {
  Q_OBJECT
  /// Holds every way out.
  FIELD(QQuickItem*, skipButtonBlock)

 public:
  void Setup(const Args& args) override;
  void OnBack() override;
  Q_INVOKABLE void OnPressedGoToStore();

 private:
  QString storeUrl;
};
