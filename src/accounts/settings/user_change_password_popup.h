#pragma once

#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

/// Changes the account's password.
class UserChangePasswordPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, errorText)
  FIELD(QQuickItem*, errorLogLayer)
  /// The form, which makes way for the error box.
  FIELD(QQuickItem*, contentLayer)
  FIELD(InputField*, currentPasswordField)
  FIELD(InputField*, newPasswordField)
  FIELD(InputField*, confirmPasswordField)
  OPTIONAL_FIELD(double, errorPositionOffest, 35)

 public:
  void Setup(const Args& args) override;
  void OnBack() override;
  Q_INVOKABLE void OnPressedSubmit();

 private:
  Task Change(QString current, QString next);
  /// An empty text hides the box.
  void ShowError(const QString& error);
};
