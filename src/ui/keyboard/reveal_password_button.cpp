/*
 * Each click flips one flag, from which the field's content type and the sprite on the picture or
 * button both follow.
 */
#include "ui/keyboard/reveal_password_button.h"

void RevealPasswordButton::Switch() {
  isHidden = !isHidden;
  inputField->SetContentType(isHidden ? InputField::Password : InputField::Standard);
  const QString& sprite = isHidden ? hidePasswordSprite : revealPasswordSprite;
  passwordImage ? passwordImage->SetSprite(sprite) : button->SetIcon(sprite);
}

QML_TYPE(RevealPasswordButton)

#include "moc_reveal_password_button.cpp"
