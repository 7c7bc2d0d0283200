#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/button.h"

/// Lets Enter in any input below its object press the form's main button, while that can be used.
class EnterPressesButton : public Component {
  Q_OBJECT
  FIELD(Button*, button)

  void OnCreated() override;

 private:
  void Press();
};
