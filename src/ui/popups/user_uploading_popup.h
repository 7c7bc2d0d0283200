#pragma once

#include "core/screens/ui_popup_base.h"

/// The uploading indicator. Whoever hears its cancel event aborts the upload and hides it.
class UserUploadingPopup : public UIPopupBase, public ICancelable {
  Q_OBJECT
  OPTIONAL_FIELD(QQuickItem*, cancelButton, nullptr)

 public:
  void SetCancelable(bool cancelable) override { Objects::SetActive(cancelButton, cancelable); }
  Q_INVOKABLE void OnCancel() { OnCanceled.Raise(); }
};
