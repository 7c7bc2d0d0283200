/*
 * Fills in the notice's texts first and then lets its type choose the icon and the buttons, which
 * for some types also overrides those texts. The type stays in popupEvent, which goes out with the
 * name of the pressed button before the popup closes, so a listener can tell which question was
 * answered.
 */
#include "ui/popups/ui_generic_popup.h"

void UIGenericPopup::Setup(const Args& args) {
  const auto notice = OpenedAs<GenericNoticeArgs, ChatLocationNoticeArgs>(args);
  popupEvent.popupType = notice.type;
  // A null string keeps the text already on the label, whereas an empty one that is not null
  // clears it.
  if (!notice.title.isNull()) titleText->SetText(notice.title);
  if (!notice.description.isNull()) descriptionText->SetText(notice.description);
  // Asks the label and not the notice, because a null description may have left a text standing
  // there.
  descriptionText->SetActive(!descriptionText->Text().isEmpty());
  listener = notice.listener;
  ApplyType(notice.sprite);
}

void UIGenericPopup::ApplyType(const Sprite& sprite) {
  using enum GenericPopupType;
  switch (popupEvent.popupType) {
    case SUCCESS: return ShowOnly(buttonTwo, iconList.value(1));
    case ERROR: return ShowOnly(buttonTwo, iconList.value(3));
    case DELETE_COMMENT: return ShowBoth("YES, I'M SURE", "NO, I CHANGED MY MIND", iconList.value(2));
    case LEAVE_CONVO:
      titleText->SetText("Are you sure you want to delete this conversation?");
      descriptionText->SetActive(false);
      // Button one cancels and button two deletes, the reverse of DELETE_COMMENT, so a listener
      // must read the button together with the type.
      return ShowBoth("CANCEL", "DELETE", iconList.value(4));
    case LOCATION_NOTICE: return ShowOnly(buttonTwo, iconList.value(5));
    case GENERIC_OK: descriptionText->SetActive(false); return ShowOnly(buttonOne, sprite);
    case RENEW_CHAT_LINK: return ShowBoth("Renew Link", "Cancel", nullptr);
    case DEFAULT: return ShowBoth("CONFIRM", "BACK", iconList.value(0));
  }
}

void UIGenericPopup::ShowOnly(Button* button, const Sprite& sprite) {
  // Hands both buttons their own present texts, so that only the icon changes.
  ShowBoth(buttonOne->Text(), buttonTwo->Text(), sprite);
  (button == buttonOne ? buttonTwo : buttonOne)->SetActive(false);
}

void UIGenericPopup::ShowBoth(const QString& one, const QString& two, const Sprite& sprite) {
  buttonOne->SetText(one);
  buttonTwo->SetText(two);
  icon->SetSprite(sprite);
  Objects::SetActive(iconObj, static_cast<bool>(sprite));
}

void UIGenericPopup::Answer(const QString& button) {
  SendEvent(button, popupEvent);
  Close();
}

QML_TYPE(UIGenericPopup)

#include "moc_ui_generic_popup.cpp"
