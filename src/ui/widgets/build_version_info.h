/*
 * Declares a component that fills one label when it starts.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

/// Shows the app's version.
class BuildVersionInfoBlockController : public Component {
  Q_OBJECT
  FIELD(Label*, versionValue)

 protected:
  void OnStarted() override;
};
