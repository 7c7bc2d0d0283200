#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/picture.h"

/// Switches a password field between hidden and shown text.
class RevealPasswordButton : public Component {
  Q_OBJECT
  FIELD(InputField*, inputField)
  FIELD(Button*, button)
  /// Without one the sprites are the button's own icon.
  OPTIONAL_FIELD(Picture*, passwordImage, nullptr)
  OPTIONAL_FIELD(QString, revealPasswordSprite, "visibility")
  OPTIONAL_FIELD(QString, hidePasswordSprite, "visibility_off")

 protected:
  void OnEnabled() override { button->onClick.Subscribe(this, &RevealPasswordButton::Switch); }
  void OnDisabled() override { button->onClick.Unsubscribe(this); }

 private:
  void Switch();

  bool isHidden = true;
};
