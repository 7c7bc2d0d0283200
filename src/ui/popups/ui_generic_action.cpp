/*
 * Pairs the template's buttons with the labels by position, so surplus buttons hide, and the text
 * on a button doubles as the event it sends.
 */
#include "ui/popups/ui_generic_action.h"

void UIGenericAction::Setup(const Args& args) {
  const auto choice = OpenedAs<GenericActionArgs, BroadcastConfirmArgs>(args);
  listener = choice.listener;
  title->SetText(choice.title);
  desc->SetText(choice.description);
  desc->SetActive(!choice.description.isEmpty());
  for (int i = 0; i < buttons.Count(); ++i) {
    const QString label = choice.labels.value(i);
    buttons[i]->SetText(label);
    buttons[i]->SetActive(!label.isEmpty());
    // Drops the handler of an earlier Setup, or one press would answer twice.
    buttons[i]->onClick.Clear();
    buttons[i]->onClick.Subscribe(this, [this, i] { OnClickButton(i); });
  }
}

void UIGenericAction::OnClickButton(int index) {
  SendEvent(buttons[index]->Text());
  Close();
}

QML_TYPE(UIGenericAction)

#include "moc_ui_generic_action.cpp"
