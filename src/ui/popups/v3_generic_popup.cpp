/*
 * Shows a notice's texts and builds its buttons on demand, one for each AddButton call, from the
 * template that fits the button's type.
 */
#include "ui/popups/v3_generic_popup.h"

#include "ui/widgets/generic_buttons.h"

void V3GenericPopup::Setup(const Args& args) {
  const auto notice = args.Opened<ButtonNoticeArgs>();
  titleText->SetText(notice.title);
  descriptionText->SetText(notice.description);
  descriptionText->SetActive(!descriptionText->Text().isEmpty());
}

void V3GenericPopup::AddButton(ButtonType type, const QString& title, std::function<void()> onPress) {
  auto* button = Objects::Instantiate<QQuickItem>(TemplateFor(type), buttonContent);
  // The press handler runs before the popup closes, and a button without one merely closes it.
  Objects::GetComponent<GenericButtonWithImageTexts>(button)->SetTexts(
      [this, onPress = std::move(onPress)](const QString&) {
        if (onPress) onPress();
        Close();
      },
      {title});
  Rect().RebuildLayout();
}

QQmlComponent* V3GenericPopup::TemplateFor(ButtonType type) const {
  switch (type) {
    case ButtonType::Red: return redButtonTemplate;
    case ButtonType::Border: return borderButtonTemplate;
    case ButtonType::TextOnly: return textButtonTemplate;
    // Blue also serves as the fallback for a type that has no case here.
    default: return blueButtonTemplate;
  }
}

QML_TYPE(V3GenericPopup)

#include "moc_v3_generic_popup.cpp"
