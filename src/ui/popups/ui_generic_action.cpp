#include "ui/popups/ui_generic_action.h"

void UIGenericAction::Setup(const Args& args) {
  constexpr int FIRST_LABEL = 3;
  listener = args.Object<ICustomEventListener>(0);
  title->SetText(args.Text(1));
  desc->SetText(args.Text(2));
  desc->SetActive(!args.Text(2).isEmpty());
  for (int i = 0; i < buttons.Count(); ++i) {
    const QString label = args.Text(FIRST_LABEL + i);
    buttons[i]->SetText(label);
    buttons[i]->SetActive(!label.isEmpty());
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
