#include "ui/popups/popup_buttons.h"

#include "core/screens/ui_system.h"
#include "engine/widgets/button.h"

void AndroidButtonBackPressedUIButton::OnButtonBackComplete() {
  if (auto* button = Objects::GetComponent<Button>(Item())) button->Click();
}

void NewUIButtonStartPopup::OnCreated() {
  if (auto* button = Objects::GetComponent<Button>(Item())) {
    button->onClick.Subscribe(this, &NewUIButtonStartPopup::OpenPopup);
  }
}

void NewUIButtonStartPopup::OpenPopup() const {
  const QString folder = "UI/";
  const QString id = popupId.startsWith(folder) ? popupId.mid(folder.size()) : popupId;
  Args arguments;
  for (const QString& text : args) arguments.Add(text);
  const Inject<IUISystem> uiSystem;
  isModal ? uiSystem->ShowModalPopup(id, false, arguments) : uiSystem->ShowPopup(id, false, arguments);
}

QML_TYPE(AndroidButtonBackPressedUIButton)
QML_TYPE(NewUIButtonStartPopup)

#include "moc_popup_buttons.cpp"
