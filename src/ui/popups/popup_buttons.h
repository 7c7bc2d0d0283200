#pragma once

#include "core/screens/back_key.h"

/// Lets the back key press the button that it lies in, whether or not that is interactable.
class AndroidButtonBackPressedUIButton : public AndroidButtonBackBase {
  Q_OBJECT

 public:
  void OnButtonBackComplete() override;
};

/// Makes the button that it lies in open a popup, named by the shared ids: `popupId: Popups.POPUP_NAME_ABOUT`.
class NewUIButtonStartPopup : public Component {
  Q_OBJECT
  /// With or without a leading "UI/".
  FIELD(QString, popupId)
  OPTIONAL_FIELD(bool, isModal, false)
  OPTIONAL_FIELD(QStringList, args, {})

 protected:
  void OnCreated() override;

 private:
  void OpenPopup() const;
};
