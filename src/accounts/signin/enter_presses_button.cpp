/*
 * Connects the submit event of the inputs below its item to a click of the form's button.
 */
#include "accounts/signin/enter_presses_button.h"

#include "core/screens/ui_system.h"
#include "engine/widgets/input_field.h"

void EnterPressesButton::OnCreated() {
  // The search runs only here, so an input added below the item later isn't connected.
  for (InputField* input : Objects::GetComponentsInChildren<InputField>(Item())) {
    input->onSubmit.Subscribe(this, &EnterPressesButton::Press);
  }
}

void EnterPressesButton::Press() {
  if (button->isEnabled() && !Inject<IUISystem>()->IsLockedUI()) button->Click();
}

QML_TYPE(EnterPressesButton)

#include "moc_enter_presses_button.cpp"
